// The vision cones of a shipped stage with two residents are drawn in one draw call, frame after
// frame while the residents walk their patrols.
#include "GameAppFixture.hpp"

#include "engine/render/FramePlanner.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderScene.hpp"
#include "game/enemies/LevelEnemiesController.hpp"
#include "project/game/GameController.hpp"
#include "project/game/LevelsController.hpp"

namespace Corvane::Project {
namespace {

class ConeDrawTest : public GameAppFixture {
  protected:
    void SetUp() override {
        startLevel = kFirstPlayLevel + 2;  // the third authored level: two residents
        Start();
        ASSERT_GT(StepUntilScene(kGameSceneIndex), 0);
        stage = StepUntilStageActive();
        ASSERT_NE(stage, nullptr) << "no stage started";
    }
    Game::LevelStageItem* stage = nullptr;
};

TEST_F(ConeDrawTest, TheResidentsConesAreOneDrawWhileTheyWalk) {
    ASSERT_GE(stage->GetEnemiesController()->GetCount(), 2u) << "a stage with two residents";
    auto& scene = *world->GetSystem<engine::render::RenderScene>();
    engine::render::FramePlanner planner;
    int together = 0;  // samples with both cones on screen, merged
    for (int sample = 0; sample < 30; ++sample) {
        Step(10);
        const engine::render::FramePlan& plan = planner.Prepare(scene, {1080.0f, 1920.0f});
        ASSERT_GE(plan.passCount, 1u);
        std::size_t coneDraws = 0;
        for (const auto& t : plan.ActivePasses()[0].transparent) {
            if (t.isParticles || t.mesh.material->Name() != "View Cone") continue;
            ++coneDraws;
            if (t.mesh.mesh->Name() == "Dynamic Batch") ++together;
        }
        EXPECT_LE(coneDraws, 1u) << "sample " << sample;
    }
    EXPECT_GT(together, 0) << "both cones were in view, in one draw, at some point";
}

}  // namespace
}  // namespace Corvane::Project
