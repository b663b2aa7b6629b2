/*
 * Runs the whole app loop through RunApp with small hooks and judges it by its exit code, its log
 * and its printed profile. The hooks build a scene with one Ticker, whose static counters tell the
 * tests how many frames ran and whether the quit callback came. Those counters outlive a run, so a
 * test has to reset the ones it reads before calling RunApp. The profile tests also use the frame
 * count to decide when the game counts as playable.
 */
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/platform/App.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::test {
namespace {

class Ticker : public Component {
  public:
    // Static because the component is made inside the run's own world, and the counts are read
    // after RunApp has returned.
    static inline int frames = 0;
    static inline int quits = 0;

  protected:
    void OnUpdate(float) override { ++frames; }
    void OnAppQuit() override { ++quits; }
};

// Setup only registers the scene builder, which makes the Ticker when the scene is built. The
// builder holds the context by reference, so the context has to live until then.
AppHooks TickerHooks() {
    AppHooks hooks;
    hooks.setup = [](AppContext& app) {
        app.world.SetBuildOrder(
            {{"Only", [&app](Scene&) { app.world.CreateGameObject("T").AddComponent<Ticker>(); }}});
    };
    return hooks;
}

// The limit of 30 frames is what ends a run here; tests that need another length overwrite it.
AppOptions TestOptions() {
    AppOptions o;
    o.dataDir = std::filesystem::temp_directory_path() / "pilfero-app-test";
    o.frames = 30;
    o.logLevel = log::Level::Warning;
    return o;
}

TEST(AppRunTest, HeadlessRunsTheGivenFramesAndQuits) {
    Ticker::frames = Ticker::quits = 0;
    AppOptions o = TestOptions();
    o.headless = true;
    EXPECT_EQ(RunApp(o, TickerHooks()), 0);
    EXPECT_EQ(Ticker::frames, 30);
    EXPECT_EQ(Ticker::quits, 1);
}

TEST(AppRunTest, EmptyBuildOrderFails) {
    log::ScopedLogCapture capture;
    AppOptions o = TestOptions();
    o.headless = true;
    // With empty hooks nothing calls SetBuildOrder, so there is no scene to start and the run must
    // report failure through its exit code.
    EXPECT_EQ(RunApp(o, AppHooks{}), 1);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "the build order is empty"));
}

// A game that is playable from its tenth frame and "allocates" on every frame before it.
AppHooks ProfiledHooks() {
    // Static so that both lambdas below can reach it without a capture. The initialiser runs only
    // once per process, hence the separate reset for each call.
    static std::uint64_t allocations = 0;
    allocations = 0;
    AppHooks hooks = TickerHooks();
    hooks.progress = [](AppContext&) {
        // The count stands still from the tenth frame on, so a profile that starts there must
        // report 0, and one that starts earlier does not.
        if (Ticker::frames < 10) ++allocations;
        return AppHooks::Progress{Ticker::frames >= 5, Ticker::frames >= 10};
    };
    hooks.heapAllocations = [] { return allocations; };
    return hooks;
}

struct ProfileCase {
    const char* name;
    std::uint64_t profile;
    std::optional<std::uint64_t> frames;  // --frames, which may end the run first
    int exitCode;
    int framesRun;
    const char* report;
};

class AppRunProfileTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(AppRunProfileTest, MeasuresTheFramesAfterTheGameBecomesPlayable) {
    const ProfileCase& c = GetParam();
    // The progress hook reads this counter too: a leftover count of 10 or more would make the game
    // playable from the start.
    Ticker::frames = Ticker::quits = 0;
    AppOptions o = TestOptions();
    o.headless = true;
    // Without a value there is no frame limit, and the run ends once the profile has its frames.
    o.frames = c.frames;
    o.profile = c.profile;
    log::ScopedLogCapture capture;
    ::testing::internal::CaptureStdout();
    const int code = RunApp(o, ProfiledHooks());
    const std::string report = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, c.exitCode);
    EXPECT_EQ(Ticker::frames, c.framesRun);
    EXPECT_NE(report.find(c.report), std::string::npos) << report;
    EXPECT_NE(report.find("heap allocations per frame: median 0, p99 0, max 0; 0 in all"), std::string::npos)
        << "start-up's allocations are not the profile's: " << report;
    EXPECT_NE(report.find("start to first playable frame: "), std::string::npos);
    EXPECT_EQ(report.find("not reached"), std::string::npos) << report;
    // The error about an incomplete profile has to appear exactly when the exit code is not zero.
    EXPECT_EQ(capture.Contains(log::Level::Error, "the profile measured"), c.exitCode != 0);
}

// In the second case the limit of 20 frames leaves only frames 10 to 19, so 10 of the 25 wanted
// are measured and the exit code is 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppRunProfileTest,
    ::testing::Values(
        // Playable once ten frames ran: frames 10..34 are measured, then the run ends on its own.
        ProfileCase{"runsOnUntilMeasured", 25, std::nullopt, 0, 35, "profile: 25 of 25 frames from frame 10"},
        ProfileCase{"endedEarlyByFrames", 25, 20, 1, 20, "profile: 10 of 25 frames from frame 10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppRunTest, ProfileOfAGameThatNeverBecomesPlayableSaysSo) {
    Ticker::frames = 0;
    AppOptions o = TestOptions();
    o.headless = true;
    // The game is never playable, so this limit is what ends the run.
    o.frames = 8;
    o.profile = 5;
    AppHooks hooks = TickerHooks();
    hooks.progress = [](AppContext&) { return AppHooks::Progress{}; };
    log::ScopedLogCapture capture;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunApp(o, hooks), 1);
    const std::string report = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(report.find("profile: 0 of 5 frames"), std::string::npos) << report;
    EXPECT_NE(report.find("start to first playable frame: not reached"), std::string::npos) << report;
    EXPECT_TRUE(capture.Contains(log::Level::Error, "the game never became playable"));
}

TEST(AppRunTest, WindowBackendStartsAndQuitsUnderTheOffscreenDriver) {
    // The last argument, 0, keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Ticker::frames = Ticker::quits = 0;
    AppOptions o = TestOptions();
    o.frames = 5;
    EXPECT_EQ(RunApp(o, TickerHooks()), 0);
    EXPECT_EQ(Ticker::frames, 5);
    EXPECT_EQ(Ticker::quits, 1);
}

}  // namespace
}  // namespace engine::test
