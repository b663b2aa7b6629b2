/*
 * Drives the real game app from its loading scene into the game scene and checks what the player
 * and the services see on the way. The flow tests call Start(), attach listeners to onProgress
 * before the first frame they step, and then advance the world until the game scene is active, so
 * progress events are recorded in the order they were raised. Zero and near-zero frame times go
 * through the same path, because the bar must fill without help from the clock. The last test uses
 * engine::RunApp instead, and only the data folder carries state from one run to the next.
 */
#include "GameAppFixture.hpp"

#include "engine/composition/CompositionRoot.hpp"
#include "engine/prefs/DataDirectory.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "project/LoadingController.hpp"
#include "project/UILoadingScreen.hpp"
#include "project/configs/LevelsConfigs.hpp"
#include "project/game/GameController.hpp"
#include "project/settings/SettingsController.hpp"
#include "tools/AppLifecycleController.hpp"
#include "tools/MainThreadDispatcher.hpp"

#include <thread>
#include <vector>

#include <unistd.h>

namespace Corvane::Project {
namespace {

using LoadingFlowTest = GameAppFixture;

TEST_F(LoadingFlowTest, ProgressRisesToNineTenthsThenReachesOneBeforeTheGameSceneActivates) {
    Start();
    auto* slider = world->FindFirstActive<engine::ui::Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f) << "the screen shows 0 before any progress event";
    auto* loading = Resolve<LoadingController>();
    ASSERT_NE(loading, nullptr);
    std::vector<float> events;
    std::vector<std::uint64_t> frames;
    // Both vectors grow in the same callback, so frames[i] is the frame in which events[i] was
    // raised; the frame check at the end depends on that pairing.
    loading->onProgress.Add(&events, [&](float p) {
        events.push_back(p);
        frames.push_back(world->GetTime().frameCount);
    });
    ASSERT_GT(StepUntilScene(kGameSceneIndex), 0);
    ASSERT_GE(events.size(), 3u);
    EXPECT_FLOAT_EQ(events.front(), 0.0f);
    EXPECT_FLOAT_EQ(events.back(), 1.0f);
    // std::find compares floats exactly, so the load has to raise the value 0.9f itself; a sum
    // that merely lands near it would not be found.
    auto firstFull = std::find(events.begin(), events.end(), 0.9f);
    ASSERT_NE(firstFull, events.end()) << "the load holds at 0.9 while activation waits";
    // The right-hand neighbour of the last pair is firstFull itself, so it + 1 stays inside the
    // vector. Equal neighbours pass, since a load may report the same progress twice.
    for (auto it = events.begin(); it != firstFull; ++it) EXPECT_LE(*it, *(it + 1));
    const auto at = static_cast<std::size_t>(firstFull - events.begin());
    // The difference counts the 0.9 event too: with 0.9 at index 3 there must be at least 6
    // events, so at least two follow it.
    EXPECT_GT(events.size() - at, 2u) << "the climb to 1 is several events";
    // Frames are compared with the first event after 0.9, not with the 0.9 event, which may belong
    // to an earlier frame.
    for (std::size_t i = at + 1; i < events.size(); ++i)
        EXPECT_EQ(frames[i], frames[at + 1]) << "all within one frame";
}

TEST_F(LoadingFlowTest, WithNoFrameTimeTheBarStillCompletes) {
    Start();
    auto* loading = Resolve<LoadingController>();
    std::vector<float> events;
    loading->onProgress.Add(&events, [&](float p) { events.push_back(p); });
    // Each step passes a delta of 0, so the climb cannot lean on elapsed time. The cap of 30
    // frames turns a load that never finishes into a failed expectation instead of an endless
    // loop.
    for (int i = 0; i < 30 && world->ActiveScene().BuildIndex() != kGameSceneIndex; ++i) world->Step(0.0f);
    EXPECT_EQ(world->ActiveScene().BuildIndex(), kGameSceneIndex);
    ASSERT_FALSE(events.empty());
    EXPECT_FLOAT_EQ(events.back(), 1.0f);
}

TEST_F(LoadingFlowTest, TheGameSceneIsComposedAndStarted) {
    Start();
    ASSERT_GT(StepUntilScene(kGameSceneIndex), 0);
    Step(2);
    auto* controller = world->FindFirstActive<Game::GameController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->IsStarted());
    EXPECT_NE(Resolve<Configs::LevelsConfigs>(), nullptr) << "the configs are reachable from the game scene";
    EXPECT_NE(Resolve<Tools::AppLifecycleController>(), nullptr);
    EXPECT_EQ(Resolve<Tools::AppLifecycleController>(), Tools::AppLifecycleController::Instance());
    // The hub that served the loading scene ended with it; the app-wide container gives the live one.
    auto& project = world->GetSystem<engine::CompositionRoot>()->Project().GetContainer();
    EXPECT_EQ(project.TryResolve<Tools::AppLifecycleController>(), Tools::AppLifecycleController::Instance());
}

TEST_F(LoadingFlowTest, WorkQueuedFromAnotherThreadRunsOnTheMainThreadInTheNextFrame) {
    Start();
    ASSERT_GT(StepUntilScene(kGameSceneIndex), 0);
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] {
        Tools::MainThreadDispatcher::Enqueue([&] { ranOn.push_back(std::this_thread::get_id()); });
        Tools::MainThreadDispatcher::Enqueue([&] { ranOn.push_back(std::this_thread::get_id()); });
    });
    // Joining before the step guarantees that both actions are queued when the frame runs, and
    // that the worker is gone before ranOn, which has no lock, is read.
    worker.join();
    Step(1);
    // Two entries equal to main show that each action ran once and on this thread; an action run
    // inside Enqueue would have recorded the worker's id.
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>{main, main}));
    EXPECT_EQ(Tools::MainThreadDispatcher::Pending(), 0u);
}

TEST_F(LoadingFlowTest, ReloadingTheFirstSceneTwiceReachesTheGameSceneEachTime) {
    Start();
    ASSERT_GT(StepUntilScene(kGameSceneIndex), 0);
    for (int round = 0; round < 2; ++round) {
        world->LoadScene(kLoadingSceneIndex);  // what the developer menu's restart does
        Step(1);
        // Without this check the next wait could be satisfied at once by the old game scene, had
        // the reload not taken effect yet.
        ASSERT_EQ(world->ActiveScene().BuildIndex(), kLoadingSceneIndex);
        ASSERT_GT(StepUntilScene(kGameSceneIndex), 0) << "round " << round;
        Step(2);
        EXPECT_TRUE(world->FindFirstActive<Game::GameController>()->IsStarted());
        EXPECT_EQ(Resolve<Tools::AppLifecycleController>(), Tools::AppLifecycleController::Instance())
            << "each scene's container holds the live hub";
    }
}

}  // namespace
}  // namespace Corvane::Project

namespace Corvane::Project {
// The fixture already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class TinyFrameTimeTest : public GameAppFixture, public ::testing::WithParamInterface<float> {};

TEST_P(TinyFrameTimeTest, TheBarStillCompletesInOneFrameWhenAStepCannotChangeTheSum) {
    Start();
    auto* loading = Resolve<LoadingController>();
    ASSERT_NE(loading, nullptr);
    std::vector<float> events;
    loading->onProgress.Add(&events, [&](float p) { events.push_back(p); });
    for (int i = 0; i < 30 && world->ActiveScene().BuildIndex() != kGameSceneIndex; ++i)
        world->Step(GetParam());
    EXPECT_EQ(world->ActiveScene().BuildIndex(), kGameSceneIndex);
    ASSERT_FALSE(events.empty());
    EXPECT_FLOAT_EQ(events.back(), 1.0f);
    // The 30 matches the frame cap of the loop above: room for one event per frame, on top of the
    // bounded number of climb steps.
    EXPECT_LE(events.size(), static_cast<std::size_t>(LoadingController::kMaxClimbSteps) + 30u);
    for (std::size_t i = 1; i < events.size(); ++i) ASSERT_LE(events[i - 1], events[i]);
}

// Floats between 0.5 and 1 lie about 6e-8 apart, so adding 1e-9 to 0.9 gives 0.9 again, while 3e-8
// is just over half that spacing. Adding 1e-4 does move the sum, but takes about 1000 additions to
// cover the last 0.1.
INSTANTIATE_TEST_SUITE_P(FrameTimes, TinyFrameTimeTest, ::testing::Values(1e-9f, 3e-8f, 1e-4f));

namespace {

// Two real runs of the game binary's loop on one data folder: the setting written by the first is
// what the second starts with.
TEST(AppRunTest, SettingsRoundTripAcrossTwoRunsWithTheSameDataFolder) {
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("pilfero-two-runs-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would hold stored settings, and the
    // first run must start without any.
    std::filesystem::remove_all(dataDir);
    engine::AppOptions options;
    options.headless = true;
    options.frames = 60;
    options.dataDir = dataDir;
    options.assetsDir = ShippedAssets();
    options.logLevel = engine::log::Level::Warning;
    bool seenOnFirst = true;
    {
        PilferoApp game;
        engine::AppHooks hooks = game.Hooks();
        // The game's own shutdown hook is kept and called last, so the settings are read and
        // changed while the app is still up.
        auto shutdown = hooks.shutdown;
        hooks.shutdown = [&](engine::AppContext& app) {
            seenOnFirst = Settings::SettingsController::Instance()->VibrationEnable();
            Settings::SettingsController::Instance()->SetVibrationEnable(false, true);
            shutdown(app);
        };
        ASSERT_EQ(engine::RunApp(options, hooks), 0);
    }
    EXPECT_TRUE(seenOnFirst) << "a first run starts with vibration on";
    const auto file = engine::prefs::PrefsFilePath(dataDir);
    {
        auto stored = engine::prefs::PrefsStore::Open(file);
        ASSERT_TRUE(stored) << stored.error;
        // The default of -1 tells a missing key apart from a stored 0.
        EXPECT_EQ(stored.store->GetInt("settings_vibration_enable", -1), 0)
            << "the first run saved its change";
        stored.store->SetInt("settings_vibration_enable", 1);  // as a later version might have left it
        ASSERT_TRUE(stored.store->Save());
    }
    bool seenOnSecond = false;
    {
        PilferoApp game;
        engine::AppHooks hooks = game.Hooks();
        auto shutdown = hooks.shutdown;
        hooks.shutdown = [&](engine::AppContext& app) {
            seenOnSecond = Settings::SettingsController::Instance()->VibrationEnable();
            shutdown(app);
        };
        ASSERT_EQ(engine::RunApp(options, hooks), 0);
    }
    EXPECT_TRUE(seenOnSecond) << "the second run reads what is stored";
    std::filesystem::remove_all(dataDir);
}

}  // namespace
}  // namespace Corvane::Project
