// The level flow through the real game scene, with a scripted burglar.
#include "BurglarStandIn.hpp"
#include "GameAppFixture.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/StateHash.hpp"
#include "engine/log/LogCapture.hpp"
#include "game/PlayerMoneyController.hpp"
#include "game/ui/UIResultScreens.hpp"
#include "project/GameStateHash.hpp"
#include "project/configs/GameConfigs.hpp"
#include "project/game/GameController.hpp"
#include "project/game/LevelsController.hpp"
#include "tools/RoutinesController.hpp"

#include <cmath>
#include <fstream>

#include <unistd.h>

namespace Corvane::Project {
namespace {

using Game::GameController;
using Game::LevelItem;
using Game::LevelsController;
using Game::LevelStageItem;
using Pilfero::Game::EGameFailedReason;
using Tools::EPrefsKey;
using Tools::PrefsController;

// Drives the running game from outside: StartGame brings up the game scene and the burglar,
// WaitForStage steps until play is possible, and PlayStage carries one stage through to its exit.
// Controllers are looked up again on each call, so Levels() and Game() need a scene in which they
// are active.
class LevelFlowTest : public GameAppFixture {
  protected:
    /// The game from the first authored play level on (the tutorial levels come first).
    void StartGame() {
        // Zero means the test chose no level. A test that wants another one must set startLevel
        // before calling StartGame.
        if (startLevel == 0) startLevel = kFirstPlayLevel;
        Start();
        ASSERT_GT(StepUntilScene(kGameSceneIndex), 0);
        burglar = std::make_unique<BurglarStandIn>(*world);
    }
    LevelsController& Levels() { return *world->FindFirstActive<LevelsController>(); }
    GameController& Game() { return *world->FindFirstActive<GameController>(); }
    /// Waits until a level is running with an active stage, and returns that stage.
    LevelStageItem& WaitForStage() {
        // The loading check matters between stages: while the next stage waits for its change
        // delay, the finished one is still the level's current stage. EXPECT is used because
        // ASSERT cannot leave a function that returns a reference.
        EXPECT_TRUE(StepUntil([&] {
            auto* level = Levels().GetCurrentLevelItem();
            return level != nullptr && level->GetCurrentStageItem() != nullptr &&
                   level->GetCurrentStageItem()->IsActive() && !Game().IsLoading();
        })) << "no stage started";
        return *Levels().GetCurrentLevelItem()->GetCurrentStageItem();
    }
    // Stands for "work it out when called", since a default argument cannot call a member function
    // on this object. Being negative, it cannot be mistaken for a sum of money.
    static constexpr int kOneStar = -1;
    /// Plays the current stage: in, take `money` (by default what earns the level a star), out.
    void PlayStage(int money = kOneStar) {
        // The wait comes first because OneStarMoney reads the config of whichever level is current
        // at that moment.
        LevelStageItem& stage = WaitForStage();
        if (money == kOneStar) money = OneStarMoney();
        burglar->LookAway(stage);
        burglar->Enter(stage);
        burglar->Take(stage, money);
        burglar->Leave(stage);
    }
    /// The least money that earns the current level a star: what a stage must bring out to count.
    int OneStarMoney() {
        const Configs::LevelConfig* config = Levels().GetCurrentLevelConfig();
        EXPECT_NE(config, nullptr);
        if (config == nullptr) return 0;
        // Counts up from zero to the first sum worth a star. If 39 earns none and 40 earns one,
        // the result is 40. The bound on the level's worth ends the search when no sum earns a
        // star, and that worth is then returned.
        int money = 0;
        while (money < config->GetMaxWorthValues() && config->GetStarsByMoney(money) < 1) ++money;
        return money;
    }
    /// A config as the game loaded it.
    template <class T>
    std::shared_ptr<T> Config(std::string_view path) {
        auto config = world->GetSystem<engine::AssetDatabase>()->Load<T>(path);
        EXPECT_NE(config, nullptr) << path;
        return config;
    }
    Pilfero::Game::UI::UILevelCompleteScreen& CompleteScreen() {
        return *world->FindFirstActive<Pilfero::Game::UI::UILevelCompleteScreen>();
    }
    void PressContinue() {
        ASSERT_TRUE(StepUntil([&] { return CompleteScreen().IsVisible(); }));
        Step(90);  // the screen fades in and counts
        CompleteScreen().OnContinueButtonClick();
    }
    std::unique_ptr<BurglarStandIn> burglar;
};

TEST_F(LevelFlowTest, ASwapRaisesThemeConfigAndLevelSetInThatOrderThenStartsTheFirstStage) {
    StartGame();
    // The handlers go in after the scene is up but before WaitForStage, while the level has yet to
    // be set. Comparing the whole list catches a repeated event as well as a wrong order, and a
    // missing theme shows up as "none".
    std::vector<std::string> order;
    Levels().onLevelColorsConfigSet.Add(&order, [&](int i, Configs::LevelColorsConfig* c) {
        order.push_back("theme " + std::to_string(i) + (c != nullptr ? "" : " none"));
    });
    Levels().onLevelConfigSet.Add(
        &order, [&](int i, Configs::LevelConfig*) { order.push_back("config " + std::to_string(i)); });
    Levels().onLevelItemSet.Add(&order,
                                [&](int i, LevelItem*) { order.push_back("level " + std::to_string(i)); });
    WaitForStage();
    const std::string first = std::to_string(kFirstPlayLevel);
    EXPECT_EQ(order, (std::vector<std::string>{"theme " + first, "config " + first, "level " + first}));
    // A single child under the root means the swap left no second level beside the new one.
    EXPECT_EQ(Levels()._rootTransform->ChildCount(), 1u);
}

TEST_F(LevelFlowTest, ScriptedRunCompletesTwoLevelsBanksTheMoneyAndRestartsAfterAFailure) {
    StartGame();
    PlayStage();
    ASSERT_TRUE(Levels().GetCurrentLevelItem()->IsComplete());
    // Read before Continue, while this level is still the current one. The level counter has moved
    // on by then, whereas the stored money is checked only after Continue.
    const int banked = Levels().GetCurrentLevelItem()->GetLevelMoney();
    EXPECT_GT(banked, 0);
    EXPECT_EQ(PrefsController::GetInt(EPrefsKey::player_level_current, 0), kFirstPlayLevel + 1);
    PressContinue();
    ASSERT_TRUE(StepUntil(
        [&] { return Levels().GetCurrentLevelIndex() == kFirstPlayLevel + 1 && !Game().IsLoading(); }));
    EXPECT_EQ(PrefsController::GetInt(EPrefsKey::player_money, 0), banked)
        << "Continue banks the level's money";

    // The next level has two stages: both stages' money counts for the level.
    PlayStage();
    // This reference is used through both stages and the restart below, so it relies on the same
    // LevelItem staying in place.
    LevelItem& level2 = *Levels().GetCurrentLevelItem();
    // Has to be read before the next PlayStage: the first stage remains current only until the
    // second has loaded.
    const int firstStage = level2.GetCurrentStageItem()->GetMoneyController().LevelMoney();
    EXPECT_FALSE(level2.IsComplete());
    PlayStage();
    const int secondStage = level2.GetCurrentStageItem()->GetMoneyController().LevelMoney();
    ASSERT_TRUE(level2.IsComplete());
    EXPECT_EQ(level2.GetLevelMoney(), firstStage + secondStage);
    EXPECT_EQ(CompleteScreen().LevelMoney(), firstStage + secondStage);
    EXPECT_EQ(PrefsController::GetInt(EPrefsKey::player_level_current, 0), kFirstPlayLevel + 2);

    // Restart it from the complete screen, fail the first stage, restart again.
    CompleteScreen().OnRestartButtonClick();
    LevelStageItem& first = WaitForStage();
    EXPECT_EQ(first.GetIndex(), 0) << "a restart resumes at the first stage";
    burglar->Enter(first);
    burglar->Leave(first);  // nothing taken
    EXPECT_EQ(level2.FailedReason(), EGameFailedReason::NOT_ENOUGH_MONEY);
    EXPECT_TRUE(Game().RestartLevel(false));
    EXPECT_EQ(WaitForStage().GetIndex(), 0);
    // Level two was completed once and failed once, but Continue was never pressed for it, so the
    // stored money is still only what the first level brought.
    EXPECT_EQ(PrefsController::GetInt(EPrefsKey::player_money, 0), banked);
}

// The stage load waits on the routine runner, which outlives the game controller: a controller
// gone meanwhile loads nothing.
TEST_F(LevelFlowTest, AStageLoadStillWaitingWhenTheGameControllerGoesLoadsNothing) {
    startLevel = kFirstPlayLevel + 1;  // two stages
    StartGame();
    PlayStage();
    // Kept from before the controller is destroyed, so that the checks afterwards need not go
    // through Game(), which would have no controller to find.
    LevelItem& level = *Levels().GetCurrentLevelItem();
    ASSERT_FALSE(level.IsComplete());
    ASSERT_TRUE(Game().IsLoading()) << "the next stage waits for the change delay";
    world->Destroy(Game());
    // Three seconds of frames, giving the waiting load time to come due. The stage index must
    // still be 0 afterwards, and an empty routine list shows that the wait ended instead of
    // lingering in the runner.
    Step(180);
    ASSERT_NE(level.GetCurrentStageItem(), nullptr);
    EXPECT_EQ(level.GetCurrentStageItem()->GetIndex(), 0) << "the load died with the controller";
    EXPECT_TRUE(Tools::RoutinesController::Instance()->SceneRoutines().empty());
}

// Completing a level must store the played level's number plus one, not add one to the stored
// counter. With first level N, both the first run and the replay leave N + 1; counting up would
// give N + 2 and skip a level.
TEST_F(LevelFlowTest, ReplayingACompletedLevelNeverSkipsTheNextOne) {
    StartGame();
    PlayStage();
    CompleteScreen().OnRestartButtonClick();
    PlayStage();
    ASSERT_TRUE(Levels().GetCurrentLevelItem()->IsComplete());
    EXPECT_EQ(PrefsController::GetInt(EPrefsKey::player_level_current, 0), kFirstPlayLevel + 1)
        << "the counter names the level after the one played";
    PressContinue();
    ASSERT_TRUE(StepUntil([&] { return Levels().GetCurrentLevelIndex() == kFirstPlayLevel + 1; }));
}

TEST_F(LevelFlowTest, ARestartPressedDuringTheInfoScreenFadeIsIgnoredAndPlayGoesOn) {
    StartGame();
    PlayStage();
    PressContinue();
    // Stops at the first frame on which the load is under way, so the restart below falls inside
    // it. A refused restart returns false and must leave the load to finish with the next level.
    ASSERT_TRUE(StepUntil([&] { return Game().IsLoading(); }));
    engine::log::ScopedLogCapture capture;
    EXPECT_FALSE(Game().RestartLevel(false)) << "the load owns the flow";
    LevelStageItem& stage = WaitForStage();
    EXPECT_FALSE(Game().IsLoading());
    EXPECT_EQ(Levels().GetCurrentLevelIndex(), kFirstPlayLevel + 1);
    burglar->Enter(stage);
    burglar->Take(stage, 60);
    burglar->Leave(stage);
    // Asked of the stage and not of the level, because this level has two stages and is not
    // complete after one.
    EXPECT_TRUE(Levels().GetCurrentLevelItem()->GetCurrentStageItem()->IsComplete());
}

TEST_F(LevelFlowTest, ARestartRacingContinuesCoinFlightEndsInAShownLevelAndLeavesRestartsWorking) {
    StartGame();
    PlayStage();
    ASSERT_TRUE(StepUntil([&] { return CompleteScreen().IsVisible(); }));
    Step(90);
    CompleteScreen().OnContinueButtonClick();
    // The disabled button covers only this screen. The direct RestartLevel call below goes past
    // it, which is how the two flows come to overlap.
    EXPECT_FALSE(CompleteScreen()._restartButton->Interactable()) << "Continue owns the flow now";
    Step(48);  // 0.8 s into the 1 s flight of the coins
    ASSERT_TRUE(Game().RestartLevel(false)) << "the top bar's restart reaches the controller directly";
    LevelStageItem& stage = WaitForStage();
    EXPECT_FALSE(Game().IsRestarting()) << "the load released the restart whose fade it killed";
    EXPECT_EQ(Levels().GetCurrentLevelIndex(), kFirstPlayLevel + 1);

    // A failure still shows its screen, and a restart from it plays the level again.
    burglar->Enter(stage);
    burglar->Leave(stage);
    auto& failed = *world->FindFirstActive<Pilfero::Game::UI::UILevelFailedScreen>();
    ASSERT_TRUE(StepUntil([&] { return failed.IsVisible(); }));
    ASSERT_TRUE(Game().RestartLevel(false));
    LevelStageItem& again = WaitForStage();
    // WaitForStage does not look at the restarting flag, so the flag gets its own wait here
    // instead of being expected clear at once.
    EXPECT_TRUE(StepUntil([&] { return !Game().IsRestarting(); }));
    EXPECT_TRUE(again.IsActive());
    EXPECT_EQ(again.FailedReason(), EGameFailedReason::NONE);
}

TEST_F(LevelFlowTest, TheLevelTimeIsTheEnginesClockSinceTheLevelWasSetUpRestartsIncluded) {
    StartGame();
    // Starts negative so that the later check notices if the event never came. The handler has to
    // be added before WaitForStage, during which the level is set up.
    double setUpAt = -1.0;
    Levels().onLevelItemSet.Add(&setUpAt, [&](int, LevelItem*) { setUpAt = world->GetTime().unscaledTime; });
    LevelStageItem& stage = WaitForStage();
    burglar->Enter(stage);
    burglar->Leave(stage);  // empty-handed: failed
    ASSERT_TRUE(Game().RestartLevel(false));
    Step(600);  // ten seconds of play, stepped in far less real time
    // Opened only after the failed attempt and the ten seconds, so the line searched for comes
    // from the completing run.
    engine::log::ScopedLogCapture capture;
    PlayStage();
    ASSERT_GE(setUpAt, 0.0);
    const double elapsed = world->GetTime().unscaledTime - setUpAt;
    ASSERT_GT(elapsed, 10.0);
    // Part seconds round up: 12.3 elapsed gives "levelTime = 13,". The comma belongs to the match,
    // as without it 13 would also be found in 130.
    const std::string expected = "levelTime = " + std::to_string(static_cast<int>(std::ceil(elapsed))) + ",";
    EXPECT_TRUE(
        capture.Contains(engine::log::Level::Info,
                         "level_complete levelId = " + std::to_string(kFirstPlayLevel) + ", " + expected))
        << expected << " in " << (capture.Lines().empty() ? "" : capture.Lines().back());
}

TEST_F(LevelFlowTest, TheGameStateHashCoversTheStageAndTheStoredProgress) {
    StartGame();
    LevelStageItem& stage = WaitForStage();
    // Uses a fresh hasher per call, so two calls with no change between them must agree. Each
    // later check compares with the hash taken just before its own change, which ties a difference
    // to that change.
    auto hash = [&] {
        engine::StateHasher hasher;
        HashGameState(*world, hasher);
        return hasher.Value();
    };
    const std::uint64_t atStart = hash();
    EXPECT_EQ(hash(), atStart);
    stage.GetMoneyController().AddLevelMoney(5);
    const std::uint64_t withMoney = hash();
    EXPECT_NE(withMoney, atStart) << "the stage's money";
    // The burglar has not left the entrance, so the countdown is released by hand and then given
    // one frame to move.
    stage.GetTimerController().SetPause(false);
    Step(1);
    const std::uint64_t counting = hash();
    EXPECT_NE(counting, withMoney) << "the countdown";
    PrefsController::SetInt(EPrefsKey::player_money, 7, true);
    EXPECT_NE(hash(), counting) << "what is stored";
    // An id is stored before the reference hash is taken, so the two hashes differ only in the
    // id's value and not in whether one exists.
    PrefsController::SetString(EPrefsKey::app_user_id, "", "someone", true);
    const std::uint64_t stored = hash();
    PrefsController::SetString(EPrefsKey::app_user_id, "", "someone else", true);
    EXPECT_EQ(hash(), stored) << "but not the install's identity";
}

TEST_F(LevelFlowTest, TheCountdownWaitsUntilTheBurglarLeavesTheEntranceArea) {
    StartGame();
    LevelStageItem& stage = WaitForStage();
    auto& timer = stage.GetTimerController();
    burglar->MoveTo(stage.GetEnterExitController()->GetStartPoint()->Position(), 30);
    EXPECT_TRUE(timer.IsPause());
    // The countdown's first step runs as the stage starts, before it is paused: one frame at most.
    EXPECT_GE(timer.CurrentTime(), 60.0f - 1.0f / 60.0f - 1e-4f);
    // Three units along negative z takes the burglar out of the entrance area. That starts the
    // countdown and also leaves the exit open to him, so walking back counts as leaving.
    burglar->MoveTo(stage.GetEnterExitController()->GetStartPoint()->Position() + glm::vec3(0, 0, -3), 30);
    EXPECT_FALSE(timer.IsPause());
    EXPECT_LT(timer.CurrentTime(), 60.0f);
    EXPECT_TRUE(stage.GetEnterExitController()->CanExit());
}

TEST_F(LevelFlowTest, LeavingWithTheFirstStarsMoneyCompletesAndWithLessFails) {
    StartGame();
    LevelStageItem& stage = WaitForStage();
    const int needed = OneStarMoney();
    // With zero needed there would be no sum just below the limit to test.
    ASSERT_GT(needed, 0);
    burglar->Enter(stage);
    // Added straight to the controller to hit the limit exactly. If 40 is needed, the stage is
    // left with 39 and fails; one more makes 40, yet the second exit must not turn the failure
    // into a completion.
    stage.GetMoneyController().AddLevelMoney(needed - 1);
    burglar->Leave(stage);
    EXPECT_EQ(stage.FailedReason(), EGameFailedReason::NOT_ENOUGH_MONEY);
    stage.GetMoneyController().AddLevelMoney(1);
    // Puts the burglar back inside so that the next Leave is a real second exit.
    burglar->MoveTo({0, 0.5f, 0});
    burglar->Leave(stage);
    EXPECT_FALSE(stage.IsComplete()) << "a failed stage ignores a later exit";
    ASSERT_TRUE(Game().RestartLevel(false));
    LevelStageItem& again = WaitForStage();
    burglar->Enter(again);
    again.GetMoneyController().AddLevelMoney(needed);
    burglar->Leave(again);
    EXPECT_TRUE(again.IsComplete());
}

TEST_F(LevelFlowTest, ATemplateThatIsNoLevelSkipsToTheNextLevel) {
    const auto original = ShippedAssets();
    const auto copy =
        std::filesystem::temp_directory_path() / ("pilfero-not-a-level-" + std::to_string(::getpid()));
    std::filesystem::remove_all(copy);
    std::filesystem::copy(original, copy, std::filesystem::copy_options::recursive);
    // Not a level at all (a missing file is refused with the level's config at load).
    std::ofstream(copy / "levels/Level01.json") << R"({ "object": { "name": "NotALevel" } })";
    // Set before StartGame so that the game loads from the altered copy, which leaves the shipped
    // assets untouched.
    setenv("PILFERO_ASSETS", copy.c_str(), 1);
    engine::log::ScopedLogCapture capture;
    StartGame();
    std::vector<int> levelsSet;
    Levels().onLevelItemSet.Add(&levelsSet, [&](int i, LevelItem*) { levelsSet.push_back(i); });
    WaitForStage();
    // Only the following level may be reported: the rejected template must not raise the event on
    // its way to being skipped.
    EXPECT_EQ(levelsSet, std::vector<int>{kFirstPlayLevel + 1});
    // The environment belongs to the whole process, so later tests would otherwise look for assets
    // in the deleted copy. The check above is an EXPECT, so its failure still lets control reach
    // this point.
    setenv("PILFERO_ASSETS", original.c_str(), 1);
    std::filesystem::remove_all(copy);
}

// Starts each rule test with the burglar already inside the first running stage. The tests then
// raise sightings or let time pass, and read the outcome from the stage.
class StageRulesTest : public LevelFlowTest {
  protected:
    void SetUp() override {
        StartGame();
        stage = &WaitForStage();
        burglar->LookAway(*stage);
        burglar->Enter(*stage);
    }
    // Raises the enemies' detection event directly, so a test decides exactly when a sighting
    // begins and ends without depending on where anyone stands or looks.
    void See(bool state) {
        stage->_enemiesController->onDetectPlayer.Raise(nullptr, burglar->Player(), state);
    }
    // Converts at 60 frames a second. The added half rounds to the nearest frame because the cast
    // cuts off fractions: 0.2 s becomes 12.5 and then 12 frames.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    LevelStageItem* stage = nullptr;
};

TEST_F(StageRulesTest, ASightingShorterThanTheAlarmDelayRaisesNothing) {
    std::vector<bool> alarms;
    stage->onAlarm.Add(&alarms, [&](LevelStageItem*, bool v) { alarms.push_back(v); });
    See(true);
    StepSeconds(0.2f);
    See(false);
    // Waits well past the delay to show that the ended sighting was cancelled and not merely late.
    // The delay thus lies above 0.2 s, and the 0.3 s sighting that follows is long enough to pass
    // it.
    StepSeconds(0.5f);
    EXPECT_FALSE(stage->IsAlarm());
    See(true);
    StepSeconds(0.3f);
    EXPECT_TRUE(stage->IsAlarm());
    EXPECT_TRUE(stage->IsNeedToExit());
    EXPECT_TRUE(stage->GetTimerController().IsAlarm());
    EXPECT_EQ(alarms, std::vector<bool>{true}) << "raised once";
}

TEST_F(StageRulesTest, ASecondSightingWhileOneIsPendingRaisesTheAlarmAtOnce) {
    See(true);
    StepSeconds(0.1f);
    See(true);
    // No frame is stepped after the second sighting, so the alarm must be raised inside the event
    // itself. The first sighting, only 0.1 s old, could not have done it.
    EXPECT_TRUE(stage->IsAlarm());
}

TEST_F(StageRulesTest, TheLastSecondsRaiseTheAlarmAndTimeUpThenFailsAsBusted) {
    auto& timer = stage->GetTimerController();
    EXPECT_FALSE(stage->IsAlarm());
    const int levelTime = Levels().GetCurrentLevelConfig()->GetTimer();
    const int alarmTime = Config<Configs::GameConfigs>("configs/GameConfigs")->GetAlarmTimer();
    ASSERT_GT(levelTime, 5);
    // Stops inside the last five seconds: a level time of 60 steps 55.2 s and leaves at most 4.8
    // s.
    StepSeconds(static_cast<float>(levelTime) - 4.8f);
    EXPECT_TRUE(stage->IsAlarm()) << "the last 5 seconds raise the alarm";
    // MaxTime is read after the alarm, when it describes the alarm countdown. That is capped by
    // the level's own time: an alarm timer of 30 in a 60 s level gives 30, one of 90 gives 60.
    EXPECT_EQ(timer.MaxTime(), std::min(alarmTime, levelTime))
        << "the alarm countdown is the game's alarm timer";
    StepSeconds(static_cast<float>(timer.MaxTime()) + 0.5f);
    EXPECT_EQ(stage->FailedReason(), EGameFailedReason::BUSTED);
}

TEST_F(StageRulesTest, TimeUpWithoutAnAlarmFailsAsTimeOut) {
    // The event is raised by hand because a countdown left to run would set off the alarm in its
    // last seconds and end as BUSTED instead.
    stage->GetTimerController().onTimeEnd.Raise();
    EXPECT_EQ(stage->FailedReason(), EGameFailedReason::TIME_OUT);
}

TEST_F(StageRulesTest, TakingEveryValuableAsksTheBurglarToLeaveWithoutAnAlarm) {
    const int worth = Levels().GetCurrentLevelConfig()->GetMaxWorthValues();
    // Asks for one more than the level holds to show the cap: with a worth of 100, asking for 101
    // brings in 100. An alarm also asks the burglar to leave, hence the separate check that none
    // was raised.
    burglar->Take(*stage, worth + 1);
    EXPECT_TRUE(stage->IsNeedToExit());
    EXPECT_FALSE(stage->IsAlarm());
    EXPECT_EQ(stage->GetMoneyController().LevelMoney(), worth) << "one stage: all of the level's worth";
}

}  // namespace
}  // namespace Corvane::Project
