/*
 * Runs the complete app loop through RunApp and checks its exit code, frame count and quit call,
 * without a window and with one. The test never holds the world that RunApp works on, so Ticker
 * counts in static fields, and the tests that read them set them to zero first.
 */
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/platform/App.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine::test {
namespace {

class Ticker : public Component {
  public:
    static inline int frames = 0;
    static inline int quits = 0;

  protected:
    void OnUpdate(float) override { ++frames; }
    void OnAppQuit() override { ++quits; }
};

AppHooks TickerHooks() {
    AppHooks hooks;
    hooks.setup = [](AppContext& app) {
        app.world.SetBuildOrder(
            {{"Only", [&app](Scene&) { app.world.CreateGameObject("T").AddComponent<Ticker>(); }}});
    };
    return hooks;
}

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
    // Hooks without a setup never set a build order, so the run ends with 1 instead of counting
    // frames.
    EXPECT_EQ(RunApp(o, AppHooks{}), 1);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "the build order is empty"));
}

TEST(AppRunTest, WindowBackendStartsAndQuitsUnderTheOffscreenDriver) {
    // The last argument 0 keeps a driver that the environment already names.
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
