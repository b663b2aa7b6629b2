// Frame preparation without GL: batching, instancing, transparency order, culling and camera order.
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FramePlanner.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/procedural/UnitShapes.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace engine::render {
namespace {

// Builds small worlds, runs the planner on them and checks the draws it plans, without issuing
// any. Each test adds cameras and boxes through the fixture's helpers, then calls Prepare(), which
// plans a frame of 800 by 600 pixels from the RenderScene that collects the world's renderers. The
// plan is returned by reference, and a test reads it before preparing again. Static boxes go into
// batches that are reached through the scene and inspected there rather than in the plan.
class FramePlannerTest : public ::testing::Test {
  protected:
    FramePlannerTest() : scene(world.AddSystem<RenderScene>(world)) {}

    Camera& AddCamera(const glm::vec3& position, const glm::vec3& lookAt, float depth = 0.0f) {
        GameObject& object = world.CreateGameObject("Camera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().LookAt(lookAt);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetDepth(depth);
        return camera;
    }
    MeshRenderer& AddBox(const std::string& name, const glm::vec3& position,
                         std::shared_ptr<Material> material, bool isStatic = false) {
        GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<MeshRenderer>(UnitBox(), std::move(material));
        renderer.SetStatic(isStatic);
        return renderer;
    }
    const FramePlan& Prepare() { return planner.Prepare(scene, {800.0f, 600.0f}); }

    // Declared before scene because members are built in this order and the constructor calls
    // world.AddSystem to bind the reference.
    World world;
    RenderScene& scene;
    FramePlanner planner;
    std::shared_ptr<Material> opaque = std::make_shared<Material>("Opaque");
    std::shared_ptr<Material> glass =
        std::make_shared<Material>("Glass", ShadingModel::Unlit, BlendMode::Transparent);
};

TEST_F(FramePlannerTest, TransparentDrawsComeBackToFrontAfterOpaques) {
    AddCamera({0, 0, 0}, {0, 0, 10});
    AddBox("Near", {0, 0, 3}, glass);
    AddBox("Far", {0, 0, 9}, glass);
    AddBox("Middle", {0.5f, 0, 6}, glass);
    AddBox("Solid", {0, 0, 5}, opaque);
    const FramePlan& plan = Prepare();
    const CameraPass& pass = plan.ActivePasses()[0];
    ASSERT_EQ(pass.transparent.size(), 3u);
    ASSERT_EQ(pass.opaque.size(), 1u);
    std::vector<float> depths;
    for (const TransparentDraw& t : pass.transparent) depths.push_back(t.depth);
    // Depth is measured along the camera's forward axis: Middle is exactly 6 despite its sideways
    // 0.5, where the straight distance would be 6.02.
    EXPECT_EQ(depths, (std::vector<float>{9.0f, 6.0f, 3.0f}));
    // The instance data travels with each draw.
    EXPECT_EQ(plan.instances[pass.transparent[0].mesh.firstInstance].model[3], glm::vec4(0, 0, 9, 1));
}

struct ConeMergeCase {
    const char* name;
    glm::vec3 sign;                ///< where a glass box of another material stands
    std::size_t transparentDraws;  ///< after merging
};

class ConeMergeTest : public FramePlannerTest, public ::testing::WithParamInterface<ConeMergeCase> {};

// Three cones (dynamic meshes of one material) at depths 9, 6 and 3 in front of the camera, and a
// glass box of another material sorting between them. A cone joins the first only where it does
// not overlap, on screen, what it would be drawn ahead of.
TEST_P(ConeMergeTest, ConesMergeUnlessTheyWouldJumpAheadOfSomethingTheyCover) {
    AddCamera({0, 0, 0}, {0, 0, 10});
    auto coneMaterial = std::make_shared<Material>("Cones", ShadingModel::Unlit, BlendMode::Transparent);
    std::vector<MeshRenderer*> cones;
    for (float z : {9.0f, 6.0f, 3.0f}) {
        // Each cone has its own copy, so the dynamic flag is not set on the mesh that UnitBox()
        // hands out.
        auto mesh = std::make_shared<Mesh>(*UnitBox());
        mesh->SetDynamic(true);
        GameObject& object = world.CreateGameObject("Cone");
        object.GetTransform().SetPosition({z == 6.0f ? 2.0f : -2.0f, 0, z});
        cones.push_back(&object.AddComponent<MeshRenderer>(mesh, coneMaterial));
    }
    cones[1]->SetTint({1, 0.5f, 0.5f, 1});
    AddBox("Sign", GetParam().sign, glass);
    const FramePlan& plan = Prepare();
    const CameraPass& pass = plan.ActivePasses()[0];
    ASSERT_EQ(pass.transparent.size(), GetParam().transparentDraws);
    const TransparentDraw& first = pass.transparent[0];
    ASSERT_EQ(first.mesh.material, coneMaterial.get());
    if (GetParam().transparentDraws == 2) {
        // All three in one world-space mesh, back to front, the tint in the colours.
        const Mesh& merged = *first.mesh.mesh;
        ASSERT_EQ(merged.VertexCount(), 3 * UnitBox()->VertexCount());
        // Vertices follow the draw order: index 0 starts the cone at depth 9 and index n the one
        // at depth 6.
        const std::size_t n = UnitBox()->VertexCount();
        EXPECT_NEAR(merged.Positions()[0].z, 9.0f + UnitBox()->Positions()[0].z, 1e-5f);
        EXPECT_NEAR(merged.Positions()[n].x, 2.0f + UnitBox()->Positions()[0].x, 1e-5f);
        EXPECT_EQ(merged.Colors()[n].g, 0.5f);
        EXPECT_EQ(merged.Colors()[0].g, 1.0f);
        // The vertices already hold world positions, so any other matrix would move them twice.
        EXPECT_EQ(plan.instances[first.mesh.firstInstance].model, glm::mat4(1.0f));
    }
}

// The first sign sorts between depths 9 and 6 but sits above the cones on screen: its lowest y / z
// is 3.5 / 8 = 0.44, theirs at most 0.5 / 2.5 = 0.2. One cone draw plus the sign makes 2. The
// second sign, at 4.5, overlaps the near cone, so that cone must still be drawn after it: two
// merged cones, the sign, one cone, 3 draws.
INSTANTIATE_TEST_SUITE_P(Signs, ConeMergeTest,
                         ::testing::Values(ConeMergeCase{"ClearOfTheCones", {0, 4, 7.5f}, 2},
                                           ConeMergeCase{"UnderTheNearCone", {-2, 0, 4.5f}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramePlannerTest, CullsByLayerMaskAndFrustum) {
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 10});
    AddBox("Seen", {0, 0, 5}, opaque);
    AddBox("Behind", {0, 0, -5}, opaque);
    AddBox("FarOff", {0, 0, 5000}, opaque);
    MeshRenderer& hidden = AddBox("OtherLayer", {1, 0, 5}, glass);
    hidden.GetGameObject().SetLayer(5);
    // Clears bit 5 alone, so layer 5 is hidden and the other layers stay visible.
    camera.SetCullingMask(~(1u << 5));
    const FramePlan& plan = Prepare();
    const CameraPass& pass = plan.ActivePasses()[0];
    ASSERT_EQ(pass.opaque.size(), 1u);
    EXPECT_EQ(pass.opaque[0].instanceCount, 1u);
    EXPECT_TRUE(pass.transparent.empty());

    hidden.GetGameObject().SetActive(false);
    // The full mask is restored so that only the inactive object can explain an empty list.
    camera.SetCullingMask(~0u);
    EXPECT_TRUE(Prepare().ActivePasses()[0].transparent.empty()) << "inactive renderers are not drawn";
}

TEST_F(FramePlannerTest, CamerasDrawInDepthOrderAndTakeTheScreenSize) {
    Camera& overlay = AddCamera({0, 10, 0}, {0, 0, 0}, 5.0f);
    Camera& main = AddCamera({0, 0, -10}, {0, 0, 0}, -1.0f);
    overlay.SetClearFlags(CameraClear::DepthOnly);
    const FramePlan& plan = Prepare();
    ASSERT_EQ(plan.passCount, 2u);
    // main was added second, yet its depth of -1 puts it before overlay's 5.
    EXPECT_EQ(plan.passes[0].view.Position(), main.GetTransform().Position());
    EXPECT_EQ(plan.passes[1].clear, CameraClear::DepthOnly);
    EXPECT_EQ(main.ScreenSize(), glm::vec2(800.0f, 600.0f)) << "conversions use the drawn size";
}

TEST_F(FramePlannerTest, StaticBatchesRebuildOnlyWhenTheirPiecesChange) {
    AddCamera({0, 10, -10}, {0, 0, 0});
    MeshRenderer& a = AddBox("A", {0, 0, 0}, opaque, true);
    AddBox("B", {2, 0, 0}, opaque, true);
    Prepare();
    const std::uint64_t generation = scene.StaticBatches().Generation();
    ASSERT_EQ(scene.StaticBatches().Batches().size(), 1u);

    opaque->SetColor(Material::BaseColorId(),
                     Color{0, 0, 1, 1});  // a theme change is a uniform, not a rebuild
    Prepare();
    EXPECT_EQ(scene.StaticBatches().Generation(), generation);

    a.GetTransform().SetPosition({0, 3, 0});
    Prepare();
    EXPECT_EQ(scene.StaticBatches().Generation(), generation + 1);
    // A unit box reaches 0.5 above its centre, so the moved one tops out at 3 + 0.5.
    EXPECT_NEAR(scene.StaticBatches().Batches()[0]->mesh.Bounds().max.y, 3.5f, 1e-5f);

    a.GetGameObject().SetActive(false);
    Prepare();
    EXPECT_EQ(scene.StaticBatches().MemberCount(), 1u);
}

TEST_F(FramePlannerTest, RenderersMadeBeforeTheSceneAreFound) {
    // A second world is needed because the fixture's already has its RenderScene. The renderer
    // exists before the system, so the scene has to pick it up from the world when it is added.
    World other;
    other.CreateGameObject("Early").AddComponent<MeshRenderer>(UnitBox(), opaque);
    RenderScene& late = other.AddSystem<RenderScene>(other);
    EXPECT_EQ(late.Renderers().size(), 1u);
}

}  // namespace
}  // namespace engine::render
