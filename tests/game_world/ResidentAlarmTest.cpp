// The alarm from the residents' side, through a real stage: a sighting held for the alarm delay
// raises it, a shorter one does not, a second resident's sighting raises it at once, a thrown
// resident's sighting still counts, and the burglar's several colliders are one sighting.
#include "ResidentWorld.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "game/traps/TrapForceInteractiveItem.hpp"
#include "project/configs/GameConfigs.hpp"
#include "project/configs/LevelConfig.hpp"
#include "project/game/LevelStageItem.hpp"

namespace Corvane::GameWorld {
namespace {

using Pilfero::Game::BaseCharacterController;
using Pilfero::Game::ECharacterEmotion;
using Project::Game::LevelStageItem;

class ResidentAlarmTest : public ResidentWorld {
  protected:
    void SetUp() override {
        // Watches the left room along +X from its far wall; the burglar's spot is 3 ahead of it.
        watcher = &MakeResident({-5.0f, 0.0f, -3.0f}, 90.0f);
        // Stands further up the left room, first looking away from that spot.
        second = &MakeResident({-2.0f, 0.0f, 0.5f}, 0.0f);
        // Walks up and down the right room, behind the inner wall.
        const std::vector<glm::vec3> beat = {{2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, -4.0f}};
        walker = &MakeResident({2.0f, 0.0f, 0.0f}, 180.0f, beat, 1);

        enemies = &residentsRoot->AddComponent<Pilfero::Game::LevelEnemiesController>();
        for (EnemyCharacterController* r : residents) enemies->_characterControllers.emplace_back(r);
        stage = &world.CreateGameObject("Stage").AddComponent<LevelStageItem>();
        stage->_enemiesController = enemies;
        stage->Initialize();
        stage->SetConfigs(&gameConfigs, nullptr, &levelConfig);
        stage->Restart(true);
        stage->onAlarm.Add(&alarms, [this](LevelStageItem*, bool v) { alarms.push_back(v); });
        stage->onNeedToExit.Add(&exits, [this](LevelStageItem*, bool v) { exits.push_back(v); });
        enemies->onCharacterEmotion.Add(&emotions, [this](BaseCharacterController* c, ECharacterEmotion e) {
            emotions.emplace_back(c, e);
        });
        stage->SetActive(true);
        Step(3);
    }

    void PlaceInView() { PlaceBurglar(kSpot); }
    void PlaceOutOfView() { PlaceBurglar({-5.0f, 0.0f, 4.0f}); }  // behind the watcher, away from the others
    static bool Flag(const EnemyCharacterController& resident, const char* name) {
        return resident.GetEnemyAnimatorController()->GetAnimator()->GetBool(name);
    }

    static constexpr glm::vec3 kSpot{-2.0f, 0.0f, -3.0f};
    Project::Configs::GameConfigs gameConfigs;  // a delay of 0.25 s, an alarm countdown of 5 s
    Project::Configs::LevelConfig levelConfig;
    EnemyCharacterController* watcher = nullptr;
    EnemyCharacterController* second = nullptr;
    EnemyCharacterController* walker = nullptr;
    Pilfero::Game::LevelEnemiesController* enemies = nullptr;
    LevelStageItem* stage = nullptr;
    std::vector<bool> alarms, exits;
    std::vector<std::pair<BaseCharacterController*, ECharacterEmotion>> emotions;
};

TEST_F(ResidentAlarmTest, ASightingShorterThanTheDelayRaisesNothingAndALongerOneRaisesTheAlarmOnce) {
    PlaceInView();
    StepSeconds(0.2f);
    EXPECT_TRUE(watcher->IsSeeingPlayer());
    PlaceOutOfView();
    StepSeconds(0.5f);
    EXPECT_FALSE(stage->IsAlarm()) << "the loss of sight cancelled the delay";
    EXPECT_FALSE(watcher->IsAlarm());

    PlaceInView();
    StepSeconds(0.3f);
    EXPECT_TRUE(stage->IsAlarm());
    EXPECT_EQ(alarms, std::vector<bool>{true});
    EXPECT_EQ(exits, std::vector<bool>{true});
    EXPECT_TRUE(watcher->IsAlarm());
    EXPECT_TRUE(Flag(*watcher, "alarm"));
    EXPECT_TRUE(Flag(*watcher, "defeat"));
    EXPECT_EQ(watcher->Emotion(), ECharacterEmotion::ALARM);
    ASSERT_FALSE(emotions.empty());
    EXPECT_EQ(emotions.back(),
              (std::pair<BaseCharacterController*, ECharacterEmotion>{watcher, ECharacterEmotion::ALARM}))
        << "the overlays hear of it through the stage's residents";
    EXPECT_FALSE(second->IsAlarm());

    // The resident who raised it stays put and red, even once the burglar is gone; the others
    // walk on.
    const glm::vec3 walkerBefore = walker->GetTransform().Position();
    PlaceOutOfView();
    StepSeconds(1.0f);
    EXPECT_FALSE(watcher->IsSeeingPlayer());
    EXPECT_EQ(watcher->GetFieldOfView()->CurrentColor(), EnemyCharacterController::kSeeingColor);
    EXPECT_GT(glm::length(walker->GetTransform().Position() - walkerBefore), 0.5f);
    EXPECT_EQ(alarms.size(), 1u);
    EXPECT_EQ(stage->FailedReason(), Pilfero::Game::EGameFailedReason::NONE) << "the alarm countdown runs";
}

TEST_F(ResidentAlarmTest, ASecondResidentSeeingWhileADelayRunsRaisesTheAlarmAtOnce) {
    PlaceInView();
    StepSeconds(0.1f);
    ASSERT_TRUE(watcher->IsSeeingPlayer());
    ASSERT_FALSE(stage->IsAlarm());
    second->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // turns towards the spot
    StepSeconds(0.05f);
    EXPECT_TRUE(second->IsSeeingPlayer());
    EXPECT_TRUE(stage->IsAlarm()) << "well inside the first one's delay";
    EXPECT_TRUE(second->IsAlarm()) << "the one whose sighting raised it";
}

TEST_F(ResidentAlarmTest, TheBurglarsSeveralCollidersAreOneSightingAndWaitForTheDelay) {
    engine::GameObject& bag = world.CreateGameObject("Bag", &burglar->GetTransform());
    bag.SetLayer(Project::GameLayers::Player);
    bag.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.3f});
    bag.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
    PlaceInView();
    StepSeconds(0.1f);
    ASSERT_EQ(watcher->GetFieldOfView()->VisibleTargets().size(), 2u);
    EXPECT_FALSE(stage->IsAlarm()) << "two parts of one burglar are not two sightings";
    StepSeconds(0.25f);
    EXPECT_TRUE(stage->IsAlarm());
}

TEST_F(ResidentAlarmTest, AResidentThrownWhileSeeingLetsThePendingDelayRunOut) {
    PlaceInView();
    StepSeconds(0.1f);
    ASSERT_TRUE(watcher->IsSeeingPlayer());
    engine::GameObject& trapObject = world.CreateGameObject("Catapult");
    auto& catapult = trapObject.AddComponent<Pilfero::Game::TrapForceInteractiveItem>();
    catapult._itemId = Pilfero::Game::EInteractiveItemId::TRAP_KILL_CATAPULT;
    catapult._force = {0.0f, 200.0f, 200.0f};
    watcher->InvokeInteractiveItem(&catapult);
    StepSeconds(0.3f);
    EXPECT_TRUE(stage->IsAlarm());
    EXPECT_TRUE(watcher->IsKilled());
    EXPECT_TRUE(watcher->IsAlarm()) << "the stage still names it as the one who saw";
}

TEST_F(ResidentAlarmTest, RestartingTheStageStandsEveryResidentUpAgainCalm) {
    PlaceInView();
    StepSeconds(0.5f);
    ASSERT_TRUE(stage->IsAlarm());
    PlaceOutOfView();
    stage->SetActive(false);
    stage->Restart(true);
    EXPECT_FALSE(watcher->IsAlarm());
    EXPECT_FALSE(Flag(*watcher, "alarm"));
    EXPECT_EQ(watcher->Emotion(), ECharacterEmotion::NONE);
    EXPECT_EQ(watcher->GetFieldOfView()->CurrentColor(), EnemyCharacterController::kCalmColor);
    stage->SetActive(true);
    StepSeconds(1.0f);
    EXPECT_FALSE(stage->IsAlarm());
    EXPECT_GT(glm::length(walker->GetTransform().Position() - glm::vec3(2.0f, 0.0f, 0.0f)), 0.5f)
        << "patrolling again from its first point";
}

}  // namespace
}  // namespace Corvane::GameWorld
