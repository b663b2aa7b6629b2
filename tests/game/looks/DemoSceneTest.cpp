// The demo house and its figures: what they cost to plan and to draw. The planning needs no GL; the
// drawn frame uses the offscreen context (skipped where there is none).
#include "../../engine/render/OffscreenGlTest.hpp"
#include "engine/core/World.hpp"
#include "engine/render/FramePlanner.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderScene.hpp"
#include "game/looks/DemoScene.hpp"

#include <gtest/gtest.h>

namespace Corvane::Pilfero::Game::Looks {
namespace {

using namespace engine;
using namespace engine::render;

class DemoScenePlanTest : public ::testing::Test {
  protected:
    const FramePlan& Prepare() { return planner.Prepare(scene, {800.0f, 600.0f}); }

    World world;
    RenderScene& scene = world.AddSystem<RenderScene>(world);
    FramePlanner planner;
};

TEST_F(DemoScenePlanTest, FiftyPieceHouseCostsOneDrawPerMaterial) {
    DemoScene demo(world, DemoSceneOptions{.characters = 0, .particles = false});
    ASSERT_EQ(demo.HousePieces(), 50);
    const FramePlan& plan = Prepare();
    ASSERT_EQ(plan.passCount, 1u);
    // Three static batches (floor, walls, furniture) and the door, which may move.
    EXPECT_EQ(scene.StaticBatches().Batches().size(), 3u);
    EXPECT_EQ(plan.SceneDrawCalls(), 4u);
    EXPECT_LT(plan.SceneDrawCalls(), 100u);
}

TEST_F(DemoScenePlanTest, FiguresSharingMaterialAndMeshesAreDrawnInstanced) {
    DemoScene demo(world, DemoSceneOptions{.characters = 10, .particles = false});
    const FramePlan& plan = Prepare();
    const CameraPass& pass = plan.ActivePasses()[0];
    std::size_t figureDraws = 0, figureInstances = 0;
    for (const MeshDraw& d : pass.opaque)
        if (d.material->Name() == "Figures") {
            ++figureDraws;
            figureInstances += d.instanceCount;
        }
    EXPECT_LE(figureDraws, 3u) << "box, capsule and sphere";
    EXPECT_EQ(figureInstances, 150u) << "15 pieces per figure";
    EXPECT_EQ(pass.transparent.size(), 1u) << "the ten cones (one each) merged into one draw";
    EXPECT_LT(plan.SceneDrawCalls(), 30u);
}

using DemoSceneRenderTest = engine::render::testing::OffscreenGlTest;

TEST_F(DemoSceneRenderTest, FiftyPieceHouseWithFiguresStaysWellUnderAHundredDrawCalls) {
    DemoScene demo(world, DemoSceneOptions{.characters = 0, .particles = false});
    ASSERT_EQ(demo.HousePieces(), 50);
    Frame();
    EXPECT_LT(stats.drawCalls, 100u);
    EXPECT_LE(stats.sceneDrawCalls, 4u);

    demo.MainCamera().SetEnabled(false);  // one camera looks at both
    DemoScene crowd(world, DemoSceneOptions{.characters = 10, .particles = true});
    world.Step(0.1f);
    crowd.Update(0.1f);
    Frame();
    EXPECT_LT(stats.drawCalls, 40u);
    EXPECT_GT(stats.triangles, 1000u);
}

}  // namespace
}  // namespace Corvane::Pilfero::Game::Looks
