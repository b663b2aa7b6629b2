// Frames drawn with GL offscreen and read back: toon shading and shared-material recolouring,
// transparency over opaque geometry, the UI pass, camera viewports, particles, draw-call budgets,
// screenshots and the ES shader path. Assertions look at regions and colours, not golden images.
#include "OffscreenGlTest.hpp"
#include "TestSlabs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/procedural/MeshBuilder.hpp"
#include "engine/ui/DrawList.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine::render {
namespace {

using testing::Average;
using testing::BuildFloor;
using testing::BuildSlab;
using testing::ColourNear;
using testing::kHeight;
using testing::kWidth;

// Draws small scenes, reads the pixels back and compares averages over blocks with colours worked
// out by hand. A test fills the world through Add and AddCamera, and Frame() renders it, with a
// ui::DrawList on top when one is given, returns the image and overwrites stats with the counts of
// that frame. Image rows and UI coordinates count from the top, while viewport rectangles and the
// camera's screen points count from the bottom. Several tests change a mesh, material or texture
// between frames to show that the renderer picks up the change.
constexpr Color kBlack{0, 0, 0, 1};

class RenderedFrameTest : public testing::OffscreenGlTest {
  protected:
    Camera& AddCamera(const glm::vec3& position, const glm::vec3& lookAt, const Color& background = kBlack) {
        GameObject& object = world.CreateGameObject("Camera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().LookAt(lookAt);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetBackgroundColor(background);
        return camera;
    }
    // Mesh and material stay shared with the caller, so a test can change either after this call
    // and see it in the next frame.
    MeshRenderer& Add(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                      const glm::vec3& position, bool isStatic = false) {
        GameObject& object = world.CreateGameObject(mesh->Name());
        object.GetTransform().SetPosition(position);
        MeshRenderer& r = object.AddComponent<MeshRenderer>(mesh, material);
        r.SetStatic(isStatic);
        return r;
    }
    glm::vec3 Centre(const Image& image) const {
        return Average(image, kWidth / 2 - 8, kHeight / 2 - 8, kWidth / 2 + 8, kHeight / 2 + 8);
    }
};

TEST_F(RenderedFrameTest, ToonShadeIsTheBaseColourTowardsTheLightAndTheShadowColourAway) {
    auto material = std::make_shared<Material>("Walls");
    material->SetColor(Material::BaseColorId(), {1, 0, 0, 1});
    material->SetColor(Material::ShadowColorId(), {0, 0, 1, 1});
    Add(BuildSlab({.length = 6.0f, .height = 4.0f}), material, {0, 0, 0}, true);
    // The vector points from the surface to the light, so the face with normal -Z is lit, while
    // the face with normal +Z has a negative dot product with it and falls in shadow.
    scene.SetTowardsLight({0.0f, 0.5f, -1.0f});  // the light is on the camera's side

    Camera& camera = AddCamera({0, 2, -4}, {0, 2, 0});
    EXPECT_TRUE(ColourNear(Centre(Frame()), {1, 0, 0})) << "lit face";
    // From behind, the face towards the camera looks away from the light. Culling keeps the
    // near face's back from hiding it, so this also checks the winding.
    camera.GetTransform().SetPosition({0, 2, 4});
    camera.GetTransform().LookAt({0, 2, 0});
    EXPECT_TRUE(ColourNear(Centre(Frame()), {0, 0, 1})) << "shadow face";
}

TEST_F(RenderedFrameTest, RecolouringASharedMaterialRecoloursEveryWallUsingIt) {
    auto material = std::make_shared<Material>("Walls", ShadingModel::Unlit);
    material->SetColor(Material::BaseColorId(), {0.9f, 0.2f, 0.2f, 1});
    const auto wall = BuildSlab({.length = 2.0f, .height = 3.0f});
    Add(wall, material, {-1.2f, 0, 0}, true);
    Add(wall, material, {1.2f, 0, 0}, true);
    AddCamera({0, 1.5f, -5}, {0, 1.5f, 0});

    const Image before = Frame();
    const glm::vec3 leftBefore = Average(before, 80, 100, 140, 140);
    const glm::vec3 rightBefore = Average(before, 180, 100, 240, 140);
    EXPECT_TRUE(ColourNear(leftBefore, {0.9f, 0.2f, 0.2f}));
    EXPECT_TRUE(ColourNear(rightBefore, {0.9f, 0.2f, 0.2f}));
    EXPECT_TRUE(ColourNear(Average(before, 156, 100, 164, 140), {0, 0, 0})) << "the gap between the walls";

    // The name reaches the same property as BaseColorId(). Neither wall is touched, so both can
    // only change through the material they share.
    material->SetColor("_BaseColor", {0.1f, 0.3f, 0.9f, 1});
    const Image after = Frame();
    EXPECT_TRUE(ColourNear(Average(after, 80, 100, 140, 140), {0.1f, 0.3f, 0.9f}));
    EXPECT_TRUE(ColourNear(Average(after, 180, 100, 240, 140), {0.1f, 0.3f, 0.9f}));
}

TEST_F(RenderedFrameTest, TransparentConeBlendsOverTheFloorWhateverTheOrderOfCreation) {
    auto coneMaterial = std::make_shared<Material>("Cones", ShadingModel::Unlit, BlendMode::Transparent);
    auto cone = std::make_shared<Mesh>("Cone");
    cone->SetDynamic(true);
    // A fan lying on the floor, facing up, towards +Z from the apex.
    std::vector<glm::vec3> points = {{0, 0, -1}};
    std::vector<std::uint32_t> fan;
    for (int i = 0; i <= 16; ++i) {
        // Seventeen rim points from -40 to 40 degrees in steps of 5. Sine gives x and cosine z, so
        // angle 0 points along +Z.
        const float a = glm::radians(-40.0f + 80.0f * static_cast<float>(i) / 16.0f);
        points.push_back(glm::vec3(std::sin(a), 0, std::cos(a)) * 4.0f + glm::vec3(0, 0, -1));
    }
    // Every triangle starts at the apex, point 0. The 18 points give k from 0 to 15, so 16
    // triangles; adding to k instead of subtracting from the unsigned size keeps the bound from
    // wrapping on a short list.
    for (std::uint32_t k = 0; k + 2 < points.size(); ++k) fan.insert(fan.end(), {0u, k + 1, k + 2});
    cone->SetVertices(points);
    cone->SetTriangles(fan);
    cone->SetAllColors({1, 0, 0, 0.5f});
    cone->RecalculateNormals();
    // Raised 0.05 above the floor so the two surfaces do not fight in the depth test. The cone is
    // added before the floor, so blending is right only if opaque geometry is drawn first.
    Add(cone, coneMaterial, {0, 0.05f, 0});

    auto floorMaterial = std::make_shared<Material>("Floor", ShadingModel::Unlit);
    floorMaterial->SetColor(Material::BaseColorId(), {0.5f, 0.5f, 0.5f, 1});
    Add(BuildFloor({.width = 20.0f, .depth = 20.0f}), floorMaterial, {0, 0, 0}, true);
    Camera& camera = AddCamera({0, 8, 0}, {0, 0, 0.001f});
    camera.GetTransform().SetRotation(EulerDegrees({90, 0, 0}));  // straight down, +Z up on screen

    const Image image = Frame();
    // Red at alpha 0.5 over grey 0.5: red is 0.5 + 0.25 = 0.75, green and blue 0.25.
    EXPECT_TRUE(ColourNear(Centre(image), {0.75f, 0.25f, 0.25f})) << "half red over grey";
    EXPECT_TRUE(ColourNear(Average(image, 4, 200, 24, 236), {0.5f, 0.5f, 0.5f})) << "floor outside the cone";

    // The mesh has been drawn already, so its new vertex colours must reach the GPU again before
    // this frame. At alpha 0 only the floor is left.
    cone->SetAllColors({1, 0, 0, 0.0f});
    EXPECT_TRUE(ColourNear(Centre(Frame()), {0.5f, 0.5f, 0.5f})) << "a recoloured cone shows at once";
}

std::shared_ptr<Mesh> UnitBoxFor(float size) {
    MeshBuilder builder;
    builder.AddBox(glm::vec3(0.0f), glm::vec3(size), Color{});
    return builder.Build("Marker");
}

ui::UiVertex V(float x, float y, float u, float v, const glm::vec4& c) {
    return ui::UiVertex{{x, y}, {u, v}, c};
}

void AddQuad(ui::DrawList& list, const glm::vec4& rect, const glm::vec4& color,
             const ui::TextureSource* texture = nullptr, const glm::vec4& clip = {0, 0, 1e9f, 1e9f}) {
    // Indices address the whole list, so the base is read before the vertices are added. A second
    // quad has base 4 and gets the indices 4, 5, 6, 4, 6, 7. Each quad makes one command; joining
    // them is left to the renderer.
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.z, y1 = rect.y + rect.w;
    list.vertices.insert(list.vertices.end(), {V(x0, y0, 0, 0, color), V(x1, y0, 1, 0, color),
                                               V(x1, y1, 1, 1, color), V(x0, y1, 0, 1, color)});
    const auto first = static_cast<std::uint32_t>(list.indices.size());
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    list.commands.push_back(ui::UiDrawCommand{texture, first, 6, clip});
}

TEST_F(RenderedFrameTest, UiQuadsAppearInScreenPixelsWithTheirColoursTexturesAndClips) {
    AddCamera({0, 0, -5}, {0, 0, 0}, {0.2f, 0.2f, 0.2f, 1});
    // Rows run from the top: red and green, then blue and white. Without linear filtering each
    // texel fills a solid 20 by 20 block of the 40 pixel quad.
    ui::TextureSource checker{.id = 9001,
                              .version = 1,
                              .width = 2,
                              .height = 2,
                              .rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255},
                              .linearFilter = false};
    ui::DrawList list;
    AddQuad(list, {10, 10, 50, 30}, {1, 0, 0, 1});                                 // red, top-left
    AddQuad(list, {10, 60, 50, 30}, {0, 1, 0, 0.5f});                              // half green
    AddQuad(list, {100, 100, 100, 50}, {0, 0, 1, 1}, nullptr, {0, 0, 150, 1000});  // clipped at x = 150
    AddQuad(list, {240, 20, 40, 40}, {1, 1, 1, 1}, &checker);

    const Image image = Frame(&list);
    EXPECT_TRUE(ColourNear(Average(image, 15, 15, 55, 35), {1, 0, 0}));
    // Half green over the 0.2 background: 0.5 × 0.2 = 0.1 for red and blue, and 0.5 + 0.1 = 0.6
    // for green.
    EXPECT_TRUE(ColourNear(Average(image, 15, 65, 55, 85), {0.1f, 0.6f, 0.1f}));
    EXPECT_TRUE(ColourNear(Average(image, 105, 105, 145, 145), {0, 0, 1}));
    EXPECT_TRUE(ColourNear(Average(image, 155, 105, 195, 145), {0.2f, 0.2f, 0.2f})) << "clipped away";
    EXPECT_TRUE(ColourNear(Average(image, 242, 22, 258, 38), {1, 0, 0})) << "texture row 0 is the top";
    EXPECT_TRUE(ColourNear(Average(image, 262, 22, 278, 38), {0, 1, 0}));
    EXPECT_TRUE(ColourNear(Average(image, 242, 42, 258, 58), {0, 0, 1}));
    // The clip changes for the third quad and back for the fourth, which alone makes three runs. A
    // texture switch may add more.
    EXPECT_GE(stats.uiDrawCalls, 3u);

    // A texture's new version is uploaded again.
    checker.rgba[0] = 0;
    checker.rgba[2] = 255;
    // The list still points at checker, so it is drawn with the changed pixels; the raised version
    // is what marks them as new. The top-left texel goes from red to blue.
    ++checker.version;
    EXPECT_TRUE(ColourNear(Average(Frame(&list), 242, 22, 258, 38), {0, 0, 1}));
}

ui::TextureSource Solid(std::uint64_t id, int size, std::array<std::uint8_t, 4> rgba) {
    ui::TextureSource t{
        .id = id, .version = 1, .width = size, .height = size, .rgba = {}, .linearFilter = true};
    for (int i = 0; i < size * size; ++i) t.rgba.insert(t.rgba.end(), rgba.begin(), rgba.end());
    return t;
}

TEST_F(RenderedFrameTest, UiTexturesShareOneAtlasSoMixedQuadsAreOneDrawAndSampleAsBefore) {
    AddCamera({0, 0, -5}, {0, 0, 0}, {0.2f, 0.2f, 0.2f, 1});
    // 64 x 64 in four quadrants: red, green (top), blue, white (bottom).
    ui::TextureSource quadrants{
        .id = 9101, .version = 1, .width = 64, .height = 64, .rgba = {}, .linearFilter = true};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool right = x >= 32, bottom = y >= 32;
            const std::array<std::uint8_t, 4> c =
                !bottom ? (right ? std::array<std::uint8_t, 4>{0, 255, 0, 255}
                                 : std::array<std::uint8_t, 4>{255, 0, 0, 255})
                        : (right ? std::array<std::uint8_t, 4>{255, 255, 255, 255}
                                 : std::array<std::uint8_t, 4>{0, 0, 255, 255});
            quadrants.rgba.insert(quadrants.rgba.end(), c.begin(), c.end());
        }
    // Tiny and stretched: its edge pixels show whether sampling at the border clamps as before.
    ui::TextureSource yellow = Solid(9102, 4, {255, 255, 0, 255});
    ui::TextureSource magenta = Solid(9103, 8, {255, 0, 255, 255});

    ui::DrawList list;
    for (int round = 0; round < 2; ++round) {  // textures alternate, as text and icons do on a HUD
        const float y = 10.0f + 110.0f * static_cast<float>(round);
        AddQuad(list, {10, y, 64, 64}, {1, 1, 1, 1}, &quadrants);
        AddQuad(list, {90, y, 80, 80}, {1, 1, 1, 1}, &yellow);
        // A quad without a texture in the middle must not end the run, or the single draw call
        // expected below would be several.
        AddQuad(list, {180, y, 40, 40}, {0, 1, 1, 1});  // untextured
        AddQuad(list, {230, y, 40, 40}, {1, 1, 1, 1}, &magenta);
    }
    const Image image = Frame(&list);
    EXPECT_EQ(stats.uiDrawCalls, 1u) << "one texture bound, one clip: one call";
    for (int round = 0; round < 2; ++round) {
        const int y = 10 + 110 * round;
        EXPECT_TRUE(ColourNear(Average(image, 12, y + 2, 40, y + 30), {1, 0, 0}));
        EXPECT_TRUE(ColourNear(Average(image, 44, y + 2, 72, y + 30), {0, 1, 0}));
        EXPECT_TRUE(ColourNear(Average(image, 12, y + 34, 40, y + 62), {0, 0, 1}));
        EXPECT_TRUE(ColourNear(Average(image, 44, y + 34, 72, y + 62), {1, 1, 1}));
        // Each texel covers 80 / 4 = 20 pixels, so the corner pixel lies within half a texel of
        // the border and linear filtering reaches past it. Inside an atlas that would bring in a
        // neighbour's colour unless the edge is repeated.
        EXPECT_TRUE(ColourNear(Average(image, 90, y, 91, y + 1), {1, 1, 0}, 0.01f)) << "edge clamps";
        EXPECT_TRUE(ColourNear(Average(image, 169, y + 79, 170, y + 80), {1, 1, 0}, 0.01f)) << "edge clamps";
        EXPECT_TRUE(ColourNear(Average(image, 182, y + 2, 218, y + 38), {0, 1, 1}));
        EXPECT_TRUE(ColourNear(Average(image, 230, y, 270, y + 40), {1, 0, 1}, 0.01f));
    }

    // A new version is uploaded into its place.
    yellow.rgba.assign(yellow.rgba.size(), 255);
    // Raised along with the pixels, as the version marks them for another upload; the size stays
    // the same, so they still fit their place in the atlas.
    ++yellow.version;
    EXPECT_TRUE(ColourNear(Average(Frame(&list), 92, 12, 168, 88), {1, 1, 1}));
}

TEST_F(RenderedFrameTest, AFullUiAtlasStartsOverWithTheFramesTexturesAndWhatDoesNotFitKeepsItsOwn) {
    AddCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
    // Four of these fill a 2048 atlas.
    const std::array<std::array<std::uint8_t, 4>, 6> colours{{{255, 0, 0, 255},
                                                              {0, 255, 0, 255},
                                                              {0, 0, 255, 255},
                                                              {255, 255, 0, 255},
                                                              {0, 255, 255, 255},
                                                              {255, 0, 255, 255}}};
    std::vector<ui::TextureSource> pages;
    // Two pages of 1000 fit along each side of 2048. The list is complete before draw() takes
    // pointers into it, since a growing vector would move its elements.
    for (std::size_t i = 0; i < colours.size(); ++i) pages.push_back(Solid(9200 + i, 1000, colours[i]));
    // Draws the chosen pages as a row of quads 50 pixels apart, checks each colour, and returns
    // the UI draw calls of that frame.
    auto draw = [&](std::initializer_list<std::size_t> which) {
        ui::DrawList list;
        float x = 5.0f;
        for (std::size_t i : which) {
            AddQuad(list, {x, 100, 40, 40}, {1, 1, 1, 1}, &pages[i]);
            x += 50.0f;
        }
        const Image image = Frame(&list);
        x = 5.0f;
        for (std::size_t i : which) {
            const auto& c = colours[i];
            EXPECT_TRUE(
                ColourNear(Average(image, static_cast<int>(x) + 2, 102, static_cast<int>(x) + 38, 138),
                           glm::vec3(c[0], c[1], c[2]) / 255.0f))
                << "texture " << i;
            x += 50.0f;
        }
        return stats.uiDrawCalls;
    };
    // The three calls depend on their order, since the atlas lives on between frames. The first
    // fills it, the second finds no room and starts it over with pages 4 and 5, and the third
    // needs five places where four exist.
    EXPECT_EQ(draw({0, 1, 2, 3}), 1u) << "four fit";
    EXPECT_EQ(draw({4, 5}), 1u) << "the idle four make room";
    // Two calls also mean that the page left out is first or last in the row; one in the middle
    // would split the run in three.
    EXPECT_EQ(draw({0, 1, 2, 3, 4}), 2u) << "one of five keeps a texture of its own";
}

TEST_F(RenderedFrameTest, UiQuadAtAlphaZeroLeavesTheFrameUnchanged) {
    auto material = std::make_shared<Material>("Walls");
    Add(BuildSlab(), material, {0, 0, 0}, true);
    AddCamera({0, 1.2f, -4}, {0, 1.2f, 0}, {0.3f, 0.1f, 0.2f, 1});
    const Image plain = Frame();

    ui::DrawList list;
    AddQuad(list, {0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)}, {1, 1, 1, 0});
    const Image withInvisibleQuad = Frame(&list);
    // Shows that the quad was really submitted; were it skipped, the equality below would prove
    // nothing.
    EXPECT_EQ(stats.uiDrawCalls, 1u);
    EXPECT_EQ(plain.rgba, withInvisibleQuad.rgba);
}

TEST_F(RenderedFrameTest, OverlappingConesRebuiltEveryFrameAreOneDrawThatBlendsAsSeparateDraws) {
    auto coneMaterial = std::make_shared<Material>("Cones", ShadingModel::Unlit, BlendMode::Transparent);
    auto makeCone = [](const Color& color) {
        auto cone = std::make_shared<Mesh>("Cone");
        std::vector<glm::vec3> points = {{0, 0, 0}};
        std::vector<std::uint32_t> fan;
        for (int i = 0; i <= 16; ++i) {
            const float a = glm::radians(-35.0f + 70.0f * static_cast<float>(i) / 16.0f);
            points.push_back(glm::vec3(std::sin(a), 0, std::cos(a)) * 4.0f);
        }
        for (std::uint32_t k = 0; k + 2 < points.size(); ++k) fan.insert(fan.end(), {0u, k + 1, k + 2});
        cone->SetVertices(points);
        cone->SetTriangles(fan);
        cone->SetAllColors(color);
        cone->RecalculateNormals();
        return cone;
    };
    auto floorMaterial = std::make_shared<Material>("Floor", ShadingModel::Unlit);
    floorMaterial->SetColor(Material::BaseColorId(), {0.5f, 0.5f, 0.5f, 1});
    Add(BuildFloor({.width = 20.0f, .depth = 20.0f}), floorMaterial, {0, 0, 0}, true);
    // Three cones turned different ways and overlapping, one tinted: blending order shows in the overlaps.
    const std::array<std::shared_ptr<Mesh>, 3> cones{makeCone({1, 0, 0, 0.6f}), makeCone({0, 1, 0, 0.5f}),
                                                     makeCone({0, 0, 1, 0.7f})};
    std::array<MeshRenderer*, 3> renderers{};
    for (std::size_t i = 0; i < cones.size(); ++i) {
        renderers[i] = &Add(cones[i], coneMaterial, {-1.5f + 1.5f * static_cast<float>(i), 0.05f, -2.0f});
        renderers[i]->GetTransform().SetRotation(
            EulerDegrees({0, -30.0f + 30.0f * static_cast<float>(i), 0}));
    }
    // The tint multiplies the vertex colour: green (0, 1, 0, 0.5) becomes (0, 1, 0, 0.4).
    renderers[1]->SetTint({1, 1, 0.5f, 0.8f});
    Camera& camera = AddCamera({0, 9, -0.5f}, {0, 0, 0});
    camera.GetTransform().SetRotation(EulerDegrees({80, 0, 0}));  // looking down, slightly ahead

    const Image separate = Frame();
    const std::size_t separateCalls = stats.sceneDrawCalls;
    for (const auto& cone : cones) cone->SetDynamic(true);  // as vision cones are
    const Image merged = Frame();
    // Floor plus three cones is 4 calls, floor plus one merged cone draw is 2.
    EXPECT_EQ(stats.sceneDrawCalls + 2, separateCalls) << "three cones, one draw";
    int differing = 0;
    // Channels may differ by one level, from rounding, and up to 8 of the 320 × 240 × 4 = 307200
    // bytes by more, as pixels on edges can fall either way when positions are computed
    // differently.
    for (std::size_t i = 0; i < merged.rgba.size(); ++i)
        if (std::abs(static_cast<int>(merged.rgba[i]) - static_cast<int>(separate.rgba[i])) > 1) ++differing;
    EXPECT_LE(differing, 8) << "the merged draw blends as the three did";
    EXPECT_FALSE(ColourNear(Centre(merged), {0.5f, 0.5f, 0.5f})) << "the cones are in the picture";
}

TEST_F(RenderedFrameTest, CamerasDrawIntoTheirViewportsInDepthOrder) {
    // The scene holds no objects, so the colours are the cameras' backgrounds and each clear must
    // stay inside its own rectangle.
    Camera& left = AddCamera({0, 0, -5}, {0, 0, 0}, {1, 0, 0, 1});
    left.SetViewportRect({0, 0, 0.5f, 1});
    Camera& right = AddCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 1, 1});
    right.SetViewportRect({0.5f, 0, 0.5f, 1});
    Camera& overlay = AddCamera({0, 0, -5}, {0, 0, 0}, {0, 1, 0, 1});
    // In pixels: columns 80 to 239, and 180 to 239 counted from the bottom, which are image rows 0
    // to 59.
    overlay.SetViewportRect({0.25f, 0.75f, 0.5f, 0.25f});  // a strip along the top
    overlay.SetDepth(10);
    left.SetDepth(-1);

    const Image image = Frame();
    EXPECT_TRUE(ColourNear(Average(image, 5, 200, 40, 235), {1, 0, 0}));
    EXPECT_TRUE(ColourNear(Average(image, 280, 200, 315, 235), {0, 0, 1}));
    EXPECT_TRUE(ColourNear(Average(image, 90, 5, 230, 55), {0, 1, 0}))
        << "the deepest camera draws last, on top";
    EXPECT_TRUE(ColourNear(Average(image, 5, 5, 70, 55), {1, 0, 0}))
        << "viewport rects count from the bottom";
    EXPECT_EQ(stats.cameras, 3u);
}

TEST_F(RenderedFrameTest, ScreenPointsOfTheCameraAreWhereThingsAreDrawn) {
    auto material = std::make_shared<Material>("Marker", ShadingModel::Unlit);
    material->SetColor(Material::BaseColorId(), {1, 1, 1, 1});
    // Off the centre in both directions, so a mirrored axis would put the sample on the
    // background.
    const glm::vec3 marker(1.5f, 0.4f, 2.0f);
    Add(UnitBoxFor(0.2f), material, marker);
    Camera& camera = AddCamera({-2, 6, -5}, {0, 0, 0});

    const Image image = Frame();
    // Asked after the frame, because drawing is what gives the camera its screen size.
    const glm::vec3 screen = camera.WorldToScreenPoint(marker);
    // Screen points count from the bottom; image rows from the top.
    const glm::vec2 pixel = ScreenPointFromTopLeft(glm::vec2(screen), static_cast<float>(kHeight));
    const int x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
    ASSERT_TRUE(x > 4 && y > 4 && x < kWidth - 4 && y < kHeight - 4) << x << ", " << y;
    EXPECT_TRUE(ColourNear(Average(image, x - 1, y - 1, x + 2, y + 2), {1, 1, 1}));
    // And a ray through that pixel passes the marker.
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    // Distance along the ray of the point nearest to the marker, given a direction of length 1.
    const float along = glm::dot(marker - ray.origin, ray.direction);
    EXPECT_LT(glm::distance(ray.GetPoint(along), marker), 0.02f);
}

TEST_F(RenderedFrameTest, ParticlesDrawAsBillboardsFacingTheCamera) {
    GameObject& effect = world.CreateGameObject("Sparks");
    ParticleSystem& particles = effect.AddComponent<ParticleSystem>();
    particles.SetPlayOnAwake(false);
    // Drops what the system may already hold, so Emit(1) leaves exactly one particle; zero speed
    // and a zero shape keep it at the origin, in the middle of the view.
    particles.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    particles.SetStartSpeed(0.0f);
    particles.SetShape(0.0f, 0.0f);
    particles.SetStartSize(2.0f);
    particles.SetStartColor({1, 1, 0, 1});
    particles.SetRenderShape(ParticleShape::Square);
    particles.Emit(1);
    AddCamera({3, 2, -4}, {0, 0, 0});

    EXPECT_TRUE(ColourNear(Centre(Frame()), {1, 1, 0}));
    EXPECT_EQ(stats.sceneDrawCalls, 1u);
}

TEST_F(RenderedFrameTest, ScreenshotIsAPngOfTheFrame) {
    Add(BuildSlab(), std::make_shared<Material>("Walls"), {0, 0, 0});
    AddCamera({0, 2, -4}, {0, 1, 0});
    // Not Frame(), which swaps the buffers after reading: SaveScreenshot reads the window, and the
    // back buffer is undefined after a swap.
    renderer->RenderFrame(scene, window->DrawableSize());
    const auto path = std::filesystem::temp_directory_path() / "pilfero-render-test.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(SaveScreenshot(*window, path));
    std::ifstream file(path, std::ios::binary);
    // A PNG opens with an 8-byte signature whose bytes 1 to 3 spell its name. The IHDR chunk
    // follows: 4 bytes of length, 4 of type, then width at 16 and height at 20, both big-endian.
    std::array<unsigned char, 24> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    ASSERT_TRUE(file.good());
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(header[2], 'N');
    EXPECT_EQ(header[3], 'G');
    const auto be32 = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    EXPECT_EQ(be32(16), kWidth);
    EXPECT_EQ(be32(20), kHeight);
    std::filesystem::remove(path);
}

// Replaces SetUp rather than extending it, so only one window is opened, with the ES interface
// requested. The helpers are inherited unchanged.
class EsFrameTest : public RenderedFrameTest {
  protected:
    void SetUp() override { OpenWindow(GlApiPreference::Es); }
};

TEST_F(EsFrameTest, TheSameShadersDrawOnAnEsContext) {
    EXPECT_EQ(window->Api(), GlApi::Es30);
    auto material = std::make_shared<Material>("Walls", ShadingModel::Unlit);
    material->SetColor(Material::BaseColorId(), {0, 0.8f, 0.4f, 1});
    Add(BuildSlab({.length = 6.0f, .height = 4.0f}), material, {0, 0, 0});
    AddCamera({0, 2, -4}, {0, 2, 0});
    // A quad is added so that the UI shaders run on this context as well as the scene's.
    ui::DrawList list;
    AddQuad(list, {0, 0, 20, 20}, {1, 1, 1, 1});
    const Image image = Frame(&list);
    EXPECT_TRUE(ColourNear(Centre(image), {0, 0.8f, 0.4f}));
    EXPECT_TRUE(ColourNear(Average(image, 2, 2, 18, 18), {1, 1, 1}));
}

}  // namespace
}  // namespace engine::render
