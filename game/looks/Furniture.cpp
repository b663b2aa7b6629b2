/*
 * Builds each piece of furniture as one mesh out of simple boxes, frustums and prisms, coloured
 * per part. The pieces share a layout: they stand on y = 0, are centred on x and have their back
 * towards -Z, so a caller can place them with a floor position and a yaw. Most sizes pass through
 * Positive first, and the parts are then derived from the resulting sizes.
 */
#include "game/looks/Furniture.hpp"

#include "engine/render/procedural/MeshBuilder.hpp"
#include "game/looks/ProceduralParts.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Corvane::Pilfero::Game::Looks {

using namespace engine;
using namespace engine::render;

namespace {

float Positive(float v, float fallback) {
    // Zero, negative and NaN sizes all fail the comparison and give the fallback.
    return v > 0.0f ? v : fallback;
}

void AddLegs(MeshBuilder& b, float width, float depth, float height, float leg, const Color& color) {
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            b.AddBox({x * (width * 0.5f - leg), height * 0.5f, z * (depth * 0.5f - leg)}, {leg, height, leg},
                     color);
}

}  // namespace

std::shared_ptr<Mesh> BuildTable(const TableShape& s) {
    const float w = Positive(s.width, 1.2f), d = Positive(s.depth, 0.8f), h = Positive(s.height, 0.75f);
    // Capped at a fifth of the height so that a low table still has legs: height 0.75 gives 0.06,
    // height 0.2 gives 0.04.
    const float top = std::min(0.06f, h * 0.2f);
    MeshBuilder b;
    b.AddBox({0.0f, h - top * 0.5f, 0.0f}, {w, top, d}, s.top);
    AddLegs(b, w, d, h - top, 0.07f, s.legs);
    return b.Build("Table");
}

std::shared_ptr<Mesh> BuildChair(const ChairShape& s) {
    const float w = Positive(s.width, 0.45f), d = Positive(s.depth, 0.45f);
    const float seat = Positive(s.seatHeight, 0.45f), back = Positive(s.backHeight, 0.45f);
    MeshBuilder b;
    b.AddBox({0.0f, seat - 0.03f, 0.0f}, {w, 0.06f, d}, s.seat);
    AddLegs(b, w, d, seat - 0.06f, 0.045f, s.wood);
    // The back's rear face ends 0.005 inside the seat's edge, so the two faces do not lie in one
    // plane.
    b.AddBox({0.0f, seat + back * 0.5f, -d * 0.5f + 0.03f}, {w, back, 0.05f}, s.wood);
    return b.Build("Chair");
}

std::shared_ptr<Mesh> BuildSofa(const SofaShape& s) {
    const float w = Positive(s.width, 2.0f), d = Positive(s.depth, 0.9f), h = Positive(s.height, 0.8f);
    const float seat = std::clamp(s.seatHeight, 0.1f, h * 0.9f);
    // Both limits are shares of the sofa's size: the two arms together take at most 30 percent of
    // the width, and the back at most 30 percent of the depth, which leaves room for the cushions.
    const float arm = std::min(0.2f, w * 0.15f), backDepth = std::min(0.22f, d * 0.3f);
    MeshBuilder b;
    b.AddBox({0.0f, seat * 0.35f, 0.0f}, {w, seat * 0.7f, d}, s.body);                    // base
    b.AddBox({0.0f, h * 0.5f, -d * 0.5f + backDepth * 0.5f}, {w, h, backDepth}, s.body);  // back
    for (float side : {-1.0f, 1.0f})
        b.AddBox({side * (w * 0.5f - arm * 0.5f), h * 0.36f, 0.0f}, {arm, h * 0.72f, d}, s.body);
    // Two seat cushions between the arms, split so the seats read from above.
    const float inner = w - 2.0f * arm, cushionDepth = d - backDepth;
    // The base ends at 0.7 of the seat height and the cushions fill the rest up to 1.0. At width
    // 2.0 the inner width is 1.6, so each cushion is 0.78 wide around 0.4 from the middle, leaving
    // a 0.02 gap between them.
    for (float side : {-1.0f, 1.0f})
        b.AddBox({side * inner * 0.25f, seat * 0.85f, backDepth * 0.5f},
                 {inner * 0.5f - 0.02f, seat * 0.3f, cushionDepth - 0.02f}, s.cushions);
    return b.Build("Sofa");
}

std::shared_ptr<Mesh> BuildBed(const BedShape& s) {
    const float w = Positive(s.width, 1.6f), l = Positive(s.length, 2.1f), h = Positive(s.height, 0.5f);
    MeshBuilder b;
    b.AddBox({0.0f, h * 0.3f, 0.0f}, {w, h * 0.6f, l}, s.frame);
    b.AddBox({0.0f, h * 0.75f, 0.02f}, {w - 0.08f, h * 0.3f, l - 0.1f}, s.sheet);
    b.AddBox({0.0f, (h + 0.45f) * 0.5f, -l * 0.5f + 0.04f}, {w, h + 0.45f, 0.08f}, s.frame);  // headboard
    // The blanket covers the foot two thirds, the pillows lie at the head.
    b.AddBox({0.0f, h * 0.92f, l * 0.17f}, {w - 0.04f, 0.06f, l * 0.62f}, s.blanket);
    // A width of exactly 1.2 still gets one pillow. At 1.6 there are two, each 0.64 wide and
    // centred 0.368 from the middle.
    const int pillows = w > 1.2f ? 2 : 1;
    for (int i = 0; i < pillows; ++i) {
        const float x = pillows == 1 ? 0.0f : (i == 0 ? -w * 0.23f : w * 0.23f);
        b.AddBox({x, h * 0.92f + 0.04f, -l * 0.5f + 0.3f}, {pillows == 1 ? w * 0.7f : w * 0.4f, 0.1f, 0.32f},
                 s.pillow);
    }
    return b.Build("Bed");
}

std::shared_ptr<Mesh> BuildToilet(const ToiletShape& s) {
    MeshBuilder b;
    // The identity placement leaves the toilet at the mesh's origin; AddToilet itself can put one
    // anywhere in a larger mesh.
    detail::AddToilet(b, s, glm::mat4(1.0f));
    return b.Build("Toilet");
}

namespace detail {

void AddToilet(MeshBuilder& b, const ToiletShape& s, const glm::mat4& placement) {
    const float k = Positive(s.scale, 1.0f);
    // Scaling applies before the placement, so the toilet grows from its own floor point and its
    // position is not scaled.
    b.SetTransform(placement * glm::scale(glm::mat4(1.0f), glm::vec3(k)));
    b.AddFrustum({0.0f, 0.0f, 0.05f}, 0.15f, 0.19f, 0.3f, 8, s.ceramic);  // pedestal
    b.AddFrustum({0.0f, 0.3f, 0.08f}, 0.2f, 0.23f, 0.1f, 8, s.ceramic);   // bowl rim
    b.AddPrism({0.0f, 0.405f, 0.08f}, 0.225f, 0.01f, 8, s.seat);          // seat
    // Nothing is cut out of the seat: the water is a smaller disc raised 0.007 above it, so the
    // seat shows as a ring around it.
    b.AddPrism({0.0f, 0.412f, 0.08f}, 0.14f, 0.01f, 8, s.water);          // water
    b.AddBox({0.0f, 0.55f, -0.2f}, {0.42f, 0.4f, 0.16f}, s.ceramic);      // cistern
    b.AddBox({0.0f, 0.765f, -0.2f}, {0.45f, 0.03f, 0.18f}, s.seat);       // lid
    b.AddBox({0.12f, 0.7f, -0.11f}, {0.06f, 0.03f, 0.02f}, s.seat);       // flush lever
    // Parts added to the builder later must not inherit this placement. A transform the caller had
    // set before is not restored.
    b.ResetTransform();
}

}  // namespace detail

}  // namespace Corvane::Pilfero::Game::Looks
