// The countdown, the money and the level item on their own, through a real world's frames.
#include "game/LevelMoneyController.hpp"
#include "game/LevelTimerController.hpp"
#include "game/PlayerMoneyController.hpp"
#include "project/game/LevelItem.hpp"
#include "tools/PrefsController.hpp"
#include "tools/RoutinesController.hpp"

#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace Corvane::Pilfero::Game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs a countdown of 60 seconds with an alarm countdown of 10, stepping a real world frame by
// frame, and records what the timer raises so that tests can check both the values and how often
// they came.
class TimerTest : public ::testing::Test {
  protected:
    TimerTest() {
        Tools::RoutinesController::Instance();
        // The lengths must be set before Initialize, which takes the starting time from them. Set
        // afterwards, they leave the time at 0 until the next Restart.
        timer.SetConfigs(60, 10);
        timer.Initialize();
        timer.onActive.Add(&actives, [this](bool v) { actives.push_back(v); });
        timer.onTime.Add(&times, [this](float t, int max) { times.emplace_back(t, max); });
        timer.onTimeEnd.Add(&ends, [this] { ++ends; });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    engine::World world;
    LevelTimerController timer;
    std::vector<bool> actives;
    std::vector<std::pair<float, int>> times;
    int ends = 0;
};

TEST_F(TimerTest, ActivatingTwiceStartsOneCountdown) {
    timer.SetActive(true);
    timer.SetActive(true);
    // Sixty frames of 1/60 make one second. Two countdowns running side by side would have left 58
    // instead of 59.
    Frames(60);
    EXPECT_EQ(actives, std::vector<bool>{true});
    EXPECT_NEAR(timer.CurrentTime(), 59.0f, 1e-3f) << "one routine counts, not two";
}

TEST_F(TimerTest, PausedFromTheStartReportsTheFullTimeOnly) {
    // Paused before activation, so activating still reports the full 60 once, but the 30 frames
    // that follow report nothing.
    timer.SetPause(true);
    timer.SetActive(true);
    Frames(30);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_FLOAT_EQ(times[0].first, 60.0f);
    timer.SetPause(false);
    Frames(1);
    EXPECT_LT(timer.CurrentTime(), 60.0f);
}

TEST_F(TimerTest, TheAlarmJumpsToTheShorterAlarmCountdown) {
    timer.SetActive(true);
    // Thirty seconds leave 30 on the clock, more than the alarm's 10, so the alarm has to shorten
    // the time. The next frame already counts from there: 10 - 1/60, with 10 reported as the
    // maximum.
    Frames(60 * 30);
    timer.SetAlarm(true);
    Frames(1);
    EXPECT_EQ(times.back().second, 10);
    EXPECT_NEAR(times.back().first, 10.0f - kFrame, 1e-4f);
    // Eleven seconds outlast the alarm countdown, and the single end shows that it is not raised
    // again on the frames after zero.
    Frames(60 * 11);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, AnAlarmLongerThanTheCountdownRestartsFromTheFullLength) {
    timer.SetConfigs(8, 10);
    // Needed for the new lengths to take effect, as the timer was already initialised with the old
    // ones.
    timer.Restart(true);
    timer.SetActive(true);
    // Two seconds pass, leaving 6 of 8. The alarm length of 10 is held to the countdown's 8, so
    // the time goes back up to 8. No frame runs before the check, so SetAlarm itself makes the
    // change.
    Frames(120);
    timer.SetAlarm(true);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 8.0f);
    EXPECT_EQ(timer.MaxTime(), 8);
}

TEST_F(TimerTest, ConfigsAfterInitializeLeaveZeroUntilTheNextRestart) {
    timer.SetConfigs(30, 5);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.0f);
    // The first step happens inside SetActive, which is why the end has been raised without a
    // frame being run.
    timer.SetActive(true);
    EXPECT_EQ(ends, 1) << "a time of 0 ends at the first step";
}

TEST(MoneyTest, StageMoneyNeverGoesBelowZeroOrWraps) {
    LevelMoneyController money;
    std::vector<int> seen;
    money.onLevelMoneySet.Add(&seen, [&](int v) { seen.push_back(v); });
    money.AddLevelMoney(3);
    // 3 - 5 would be -2 and is held at 0.
    money.AddLevelMoney(-5);
    EXPECT_EQ(money.LevelMoney(), 0);
    money.AddLevelMoney(std::numeric_limits<std::int32_t>::max());
    money.AddLevelMoney(10);
    EXPECT_EQ(money.LevelMoney(), std::numeric_limits<std::int32_t>::max())
        << "saturates instead of wrapping";
    // The last add leaves the amount at the maximum but is still raised, so listeners hear about
    // every add, changed or not.
    EXPECT_EQ(seen, (std::vector<int>{3, 0, std::numeric_limits<std::int32_t>::max(),
                                      std::numeric_limits<std::int32_t>::max()}));
}

TEST(MoneyTest, PlayerMoneyStartsAtZeroAndAZeroAddStillSaves) {
    const auto file = std::filesystem::temp_directory_path() / "pilfero-money.sqlite";
    // A file left by an earlier run would make the starting amount something other than zero.
    std::filesystem::remove(file);
    ASSERT_TRUE(Tools::PrefsController::Open(file));
    PlayerMoneyController money;
    money.Initialize();
    EXPECT_EQ(money.GlobalMoney(), 0);
    int raised = 0;
    money.onGlobalMoneySet.Add(&raised, [&](int) { ++raised; });
    money.AddGlobalMoney(0, true);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Tools::PrefsController::HasKey(Tools::EPrefsKey::player_money, ""));
    money.AddGlobalMoney(120, true);
    // A second controller has no memory of the first, so the 120 it reports must have come from
    // the preferences file.
    PlayerMoneyController again;
    again.Initialize();
    EXPECT_EQ(again.GlobalMoney(), 120);
    // Closed before the removal, because some platforms refuse to delete a file that is still
    // open.
    Tools::PrefsController::Close();
    std::filesystem::remove(file);
}

// Builds a level of three stages in code, each with one valuable, worth 10, 20 and 30. The world
// owns the objects, while the level keeps references to its stages and the fixture logs its
// outcomes as strings.
class LevelItemTest : public ::testing::Test {
  protected:
    LevelItemTest() {
        Tools::RoutinesController::Instance();
        level = &world.CreateGameObject("Level").AddComponent<Project::Game::LevelItem>();
        for (int i = 0; i < 3; ++i) {
            auto& go = world.CreateGameObject("Stage" + std::to_string(i), &level->GetTransform());
            auto& items =
                world.CreateGameObject("Items", &go.GetTransform()).AddComponent<LevelWorthItemsController>();
            auto& valuable =
                world.CreateGameObject("V", &items.GetTransform()).AddComponent<WorthMoneyInteractiveItem>();
            valuable._value = 10 * (i + 1);
            items._items.emplace_back(&valuable);
            auto& stage = go.AddComponent<Project::Game::LevelStageItem>();
            stage._interactiveItemsController = &items;
            level->_stages.emplace_back(&stage);
        }
        // Comes after the loop because the stages and their item controllers must be wired up by
        // then.
        level->Initialize();
        level->SetConfigs(nullptr, nullptr, &config);
        level->Restart(true);
        level->onComplete.Add(&events, [&](Project::Game::LevelItem*) { events.push_back("complete"); });
        level->onFailed.Add(&events, [&](Project::Game::LevelItem*, EGameFailedReason r) {
            events.push_back(std::string("failed ") + std::string(engine::EnumName(r)));
        });
        // Makes a stage current before the level is activated. Current() dereferences that stage
        // without a check, so the tests rely on this call.
        level->LoadNextStageItem(nullptr);
        level->SetActive(true);
    }
    Project::Game::LevelStageItem& Current() { return *level->GetCurrentStageItem(); }
    engine::World world;
    Project::Configs::LevelConfig config;
    Project::Game::LevelItem* level = nullptr;
    std::vector<std::string> events;
};

TEST_F(LevelItemTest, WorthIsTheSumOfTheStagesAndIsStoredInTheConfig) {
    EXPECT_EQ(level->GetWorthValue(), 60);
    EXPECT_EQ(config.GetMaxWorthValues(), 60);
}

TEST_F(LevelItemTest, AFailureFailsTheLevelOnceWithThatStagesReason) {
    // Raises the stage timer's event by hand instead of waiting out a countdown. The level passes
    // it on as its own failure with the matching reason.
    Current().GetTimerController().onTimeEnd.Raise();  // time up without an alarm
    EXPECT_EQ(level->FailedReason(), EGameFailedReason::TIME_OUT);
    // A second time-out on a level that has already failed must add no further event.
    Current().GetTimerController().onTimeEnd.Raise();
    EXPECT_EQ(events, std::vector<std::string>{"failed TIME_OUT"});
}

}  // namespace
}  // namespace Corvane::Pilfero::Game
