// The residents of the shipped levels through the real game scene: standing in a resident's view
// raises the alarm after the delay, and staying until the alarm countdown runs out fails the
// level as busted.
#include "BurglarStandIn.hpp"
#include "GameAppFixture.hpp"

#include "game/enemies/LevelEnemiesController.hpp"
#include "game/ui/UIResultScreens.hpp"
#include "project/game/GameController.hpp"
#include "project/game/LevelsController.hpp"

namespace Corvane::Project {
namespace {

using Pilfero::Game::ECharacterEmotion;
using Pilfero::Game::EGameFailedReason;
using Pilfero::Game::EnemyCharacterController;

class ResidentsPlayTest : public GameAppFixture {
  protected:
    void SetUp() override {
        startLevel = kFirstPlayLevel;  // the first authored level, after the tutorials
        Start();
        ASSERT_GT(StepUntilScene(kGameSceneIndex), 0);
        stage = StepUntilStageActive();
        ASSERT_NE(stage, nullptr) << "no stage started";
        burglar = std::make_unique<BurglarStandIn>(*world);
    }

    Game::LevelStageItem* stage = nullptr;
    std::unique_ptr<BurglarStandIn> burglar;
};

TEST_F(ResidentsPlayTest, StandingInTheResidentsViewRaisesTheAlarmAndStayingThereIsBusted) {
    burglar->Enter(*stage);
    ASSERT_FALSE(stage->IsAlarm());
    auto* residents = stage->GetEnemiesController();
    ASSERT_NE(residents, nullptr);
    ASSERT_GE(residents->GetCount(), 1u);
    EnemyCharacterController& resident = *residents->GetCharacter(0);
    std::vector<ECharacterEmotion> emotions;
    residents->onCharacterEmotion.Add(
        &emotions, [&](Pilfero::Game::BaseCharacterController* who, ECharacterEmotion emotion) {
            if (who == &resident) emotions.push_back(emotion);
        });

    // Two steps ahead of the resident on its way to its next point, wherever its patrol has taken it.
    Step(60);
    const glm::vec3 at = resident.GetTransform().Position();
    const glm::vec3 heading = *resident.GetEnemyMoveController()->CurrentPathPoint() - at;
    burglar->MoveTo(at + glm::normalize(glm::vec3(heading.x, 0.0f, heading.z)) * 2.0f, 1);
    ASSERT_TRUE(StepUntil([&] { return resident.IsSeeingPlayer(); }, 10)) << "in plain view";
    EXPECT_EQ(resident.GetFieldOfView()->CurrentColor(), EnemyCharacterController::kSeeingColor);
    ASSERT_TRUE(StepUntil([&] { return stage->IsAlarm(); }, 30)) << "after the alarm delay";
    EXPECT_TRUE(resident.IsAlarm());
    EXPECT_EQ(emotions, std::vector<ECharacterEmotion>{ECharacterEmotion::ALARM});
    EXPECT_TRUE(stage->IsNeedToExit());

    ASSERT_TRUE(StepUntil([&] { return stage->FailedReason() != EGameFailedReason::NONE; }, 60 * 6))
        << "the alarm countdown runs out";
    EXPECT_EQ(stage->FailedReason(), EGameFailedReason::BUSTED);
    auto* failed = world->FindFirstActive<Pilfero::Game::UI::UILevelFailedScreen>();
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(StepUntil([&] { return failed->IsVisible(); }, 120)) << "the level failed screen comes up";
}

}  // namespace
}  // namespace Corvane::Project
