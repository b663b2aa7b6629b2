/*
 * Builds the guide meshes laid over a level: an arrow, a ring and block-letter signs, plus the one
 * material they are drawn with. Ring and signs are made of thin boxes turned about Y, and a sign
 * takes its boxes from a table of strokes per letter. The flat markers fill y = 0.01 to 0.03, just
 * above the floor, so they do not flicker against it. Colours go into the vertices, which is why a
 * single white material serves them all.
 */
#include "game/looks/Markers.hpp"

#include "engine/render/Material.hpp"
#include "engine/render/procedural/MeshBuilder.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cctype>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Pilfero::Game::Looks {

using engine::Color;
using engine::render::MeshBuilder;

namespace {

// The centre line of a bar; BuildFloorSign gives it its thickness. Swapping the two ends gives the
// same bar.
struct Stroke {
    glm::vec2 a, b;  // in a letter's cell: x 0..1 to the right, y 0..1 upwards
};

// Block letters on a cell as wide as 0.6 of its height.
std::span<const Stroke> LetterStrokes(char letter) {
    // The tables must be static: the returned span only points at them and is read after the
    // function has returned.
    static constexpr std::array<Stroke, 4> kE{
        {{{0, 0}, {0, 1}}, {{0, 1}, {1, 1}}, {{0, 0.5f}, {0.8f, 0.5f}}, {{0, 0}, {1, 0}}}};
    static constexpr std::array<Stroke, 3> kN{{{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}, {{0, 1}, {1, 0}}}};
    static constexpr std::array<Stroke, 2> kT{{{{0, 1}, {1, 1}}, {{0.5f, 0}, {0.5f, 1}}}};
    static constexpr std::array<Stroke, 5> kR{{{{0, 0}, {0, 1}},
                                               {{0, 1}, {1, 1}},
                                               {{1, 1}, {1, 0.5f}},
                                               {{1, 0.5f}, {0, 0.5f}},
                                               {{0.35f, 0.5f}, {1, 0}}}};
    static constexpr std::array<Stroke, 2> kX{{{{0, 0}, {1, 1}}, {{0, 1}, {1, 0}}}};
    static constexpr std::array<Stroke, 3> kI{
        {{{0.5f, 0}, {0.5f, 1}}, {{0.15f, 0}, {0.85f, 0}}, {{0.15f, 1}, {0.85f, 1}}}};
    static constexpr std::array<Stroke, 4> kA{
        {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}, {{0, 1}, {1, 1}}, {{0, 0.5f}, {1, 0.5f}}}};
    static constexpr std::array<Stroke, 5> kS{{{{0, 1}, {1, 1}},
                                               {{0, 1}, {0, 0.5f}},
                                               {{0, 0.5f}, {1, 0.5f}},
                                               {{1, 0.5f}, {1, 0}},
                                               {{1, 0}, {0, 0}}}};
    static constexpr std::array<Stroke, 4> kO{
        {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}, {{0, 1}, {1, 1}}, {{0, 0}, {1, 0}}}};
    static constexpr std::array<Stroke, 4> kP{
        {{{0, 0}, {0, 1}}, {{0, 1}, {1, 1}}, {{1, 1}, {1, 0.5f}}, {{1, 0.5f}, {0, 0.5f}}}};
    static constexpr std::array<Stroke, 2> kL{{{{0, 0}, {0, 1}}, {{0, 0}, {1, 0}}}};
    // Lower case shares the upper-case shapes. The cast matters because toupper is undefined for
    // negative char values.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'E':
            return kE;
        case 'N':
            return kN;
        case 'T':
            return kT;
        case 'R':
            return kR;
        case 'X':
            return kX;
        case 'I':
            return kI;
        case 'A':
            return kA;
        case 'S':
            return kS;
        case 'O':
            return kO;
        case 'P':
            return kP;
        case 'L':
            return kL;
        default:
            // An empty span draws nothing, yet the caller still moves on by one cell, which leaves
            // a space.
            return {};
    }
}

// A positive angle turns +X towards -Z, hence the negated values at the call sites.
glm::quat AboutY(float radians) {
    return glm::angleAxis(radians, glm::vec3(0, 1, 0));
}

}  // namespace

std::shared_ptr<engine::render::Mesh> BuildMarkerArrow(float length, const Color& color) {
    MeshBuilder b;
    const float tip = 0.3f;
    // At most 0.4 of the length, so a short arrow keeps a shaft: 0.45 for a length of 1.2, but 0.2
    // for 0.5.
    const float head = std::min(0.45f, length * 0.4f);
    // The head: a cone standing on its point.
    b.AddFrustum({0.0f, tip + head, 0.0f}, 0.32f, 0.0f, head, 8, color,
                 glm::angleAxis(glm::radians(180.0f), glm::vec3(1, 0, 0)));
    // The prism is placed by its centre, the cone by its wide end. At length 1.2 the shaft runs
    // from y = 0.75 to 1.5.
    b.AddPrism({0.0f, tip + head + (length - head) * 0.5f, 0.0f}, 0.12f, length - head, 8, color);
    return b.Build("Marker Arrow");
}

std::shared_ptr<engine::render::Mesh> BuildFloorRing(float innerRadius, float outerRadius,
                                                     const Color& color) {
    MeshBuilder b;
    constexpr int kSegments = 32;
    const float width = outerRadius - innerRadius;
    const float middle = (outerRadius + innerRadius) * 0.5f;
    const float step = 2.0f * 3.14159265f / kSegments;
    // The length at which neighbouring boxes meet along the middle radius, plus 0.01 of overlap to
    // hide seams. For radii 0.8 and 1.0 that is about 0.177 + 0.01.
    const float chord = 2.0f * middle * std::tan(step * 0.5f) + 0.01f;
    for (int i = 0; i < kSegments; ++i) {
        const float angle = step * static_cast<float>(i);
        const glm::vec3 at(std::cos(angle) * middle, 0.02f, std::sin(angle) * middle);
        // The box's X side is the ring's width; turning by -angle points it outwards from the
        // centre.
        b.AddBox(at, {width, 0.02f, chord}, color, AboutY(-angle));
    }
    return b.Build("Floor Ring");
}

std::shared_ptr<engine::render::Mesh> BuildFloorSign(std::string_view text, float height,
                                                     const Color& color) {
    MeshBuilder b;
    const float width = height * 0.6f;
    const float gap = height * 0.25f;
    const float stroke = height * 0.16f;
    // There is one gap fewer than there are letters. "EXIT" at height 1 takes 4 * 0.6 + 3 * 0.25 =
    // 3.15, so the first cell starts at x = -1.575.
    const float total = static_cast<float>(text.size()) * width + static_cast<float>(text.size() - 1) * gap;
    float left = -total * 0.5f;
    for (const char letter : text) {
        for (const Stroke& s : LetterStrokes(letter)) {
            const glm::vec3 a(left + s.a.x * width, 0.02f, -height * 0.5f + s.a.y * height);
            const glm::vec3 c(left + s.b.x * width, 0.02f, -height * 0.5f + s.b.y * height);
            const glm::vec3 d = c - a;
            // The box is made longer by one stroke width, half at either end, so that bars meeting
            // in a corner fill it. Letters therefore reach 0.08 of the height beyond their cells,
            // still leaving 0.09 between neighbours.
            const float length = glm::length(d);
            // The camera looks along +Z, so letters stand towards +Z and run along +X.
            b.AddBox((a + c) * 0.5f, {length + stroke, 0.02f, stroke}, color, AboutY(std::atan2(-d.z, d.x)));
        }
        left += width + gap;
    }
    return b.Build("Floor Sign");
}

// Created on the first call and then shared, so changing a property on it changes all the markers
// that use it.
const std::shared_ptr<engine::render::Material>& MarkerMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<engine::render::Material>("Marker", engine::render::ShadingModel::Unlit,
                                                            engine::render::BlendMode::Transparent);
        m->SetColor(engine::render::Material::BaseColorId(), Color{1.0f, 1.0f, 1.0f, 1.0f});
        // White like the base colour, so the shadow colour does not tint the vertex colours
        // either.
        m->SetColor(engine::render::Material::ShadowColorId(), Color{1.0f, 1.0f, 1.0f, 1.0f});
        return m;
    }();
    return material;
}

}  // namespace Corvane::Pilfero::Game::Looks
