// Runs of the game binary's loop on assets that leave nothing playable: each ends at once with an
// error naming the cause and a non-zero exit status, instead of running on with nothing.
#include "GameAppFixture.hpp"

#include "engine/log/LogCapture.hpp"

#include <fstream>
#include <functional>

namespace Corvane::Project {
namespace {

// One way to spoil the assets, with the text its error must contain. The name becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct Broken {
    const char* name;
    std::function<void(const std::filesystem::path& assets)> spoil;  // changes a copy of the assets
    const char* logged;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Broken;
// otherwise a failing case is printed as raw bytes.
void PrintTo(const Broken& broken, std::ostream* out) {
    *out << broken.name;
}

class RunFailureTest : public ::testing::TestWithParam<Broken> {
  protected:
    // Each test spoils its own copy, so the shipped assets stay intact. Creating the data folder
    // also creates work, which the copy needs because it makes only the last folder of its target
    // path.
    RunFailureTest() {
        std::random_device rd;
        work = std::filesystem::temp_directory_path() / ("pilfero-broken-" + std::to_string(rd()));
        std::filesystem::create_directories(work / "data");
        std::filesystem::copy(ShippedAssets(), work / "assets", std::filesystem::copy_options::recursive);
    }
    ~RunFailureTest() override { std::filesystem::remove_all(work); }

    // Returns the exit status of one run. The limit of 600 frames ends a run that wrongly goes on,
    // and its closing log line is what the tests look for.
    int Run(bool headless) {
        engine::AppOptions options;
        options.headless = headless;
        options.frames = 600;
        options.dataDir = work / "data";
        options.assetsDir = work / "assets";
        options.seed = 1;
        PilferoApp game;
        return engine::RunApp(options, game.Hooks());
    }

    std::filesystem::path work;
};

// The temporary stream is closed at the end of the statement, so the whole text is on disk before
// a run reads it. An empty text leaves a file of zero length.
void Overwrite(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST_P(RunFailureTest, EndsAtOnceNamingTheCause) {
    GetParam().spoil(work / "assets");
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        // The last argument 0 keeps a video driver that the environment has already chosen.
        if (!headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // A new capture for each mode, so lines logged by the headless run cannot satisfy the
        // checks on the windowed one.
        engine::log::ScopedLogCapture capture;
        EXPECT_EQ(Run(headless), 1);
        EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "the game cannot run: "));
        EXPECT_TRUE(capture.Contains(engine::log::Level::Error, GetParam().logged))
            << ::testing::PrintToString(capture.Lines());
        EXPECT_FALSE(capture.Contains(engine::log::Level::Info, "after 600 frames")) << "it does not run on";
    }
}

using BrokenLevelTest = RunFailureTest;

// The alias gives this test a suite name of its own, since GoogleTest does not let TEST_F and
// TEST_P share one. It has no parameter, so GetParam() must not be called here.
TEST_F(BrokenLevelTest, IsSkippedWithAnErrorAndTheRunGoesOn) {
    Overwrite(work / "assets/levels/Tutorial01.json", "{");
    engine::log::ScopedLogCapture capture;
    EXPECT_EQ(Run(true), 0);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "Tutorial01.json: not valid JSON"))
        << ::testing::PrintToString(capture.Lines());
    EXPECT_FALSE(capture.Contains(engine::log::Level::Error, "the game cannot run"));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Info, "after 600 frames"));
}

INSTANTIATE_TEST_SUITE_P(
    Assets, RunFailureTest,
    ::testing::Values(Broken{"MissingAssetsFolder", [](const auto& a) { std::filesystem::remove_all(a); },
                             "does not exist (give the game's assets with --assets DIR)"},
                      Broken{"EmptyAssetsFolder",
                             [](const auto& a) {
                                 // Removing and recreating the folder leaves it present but empty,
                                 // which must give a different error from a missing one.
                                 std::filesystem::remove_all(a);
                                 std::filesystem::create_directory(a);
                             },
                             "is empty"},
                      Broken{"UnloadableLoadingScene",
                             [](const auto& a) { Overwrite(a / "scenes/LoadingScene.json", ""); },
                             "LoadingScene: its template scenes/LoadingScene cannot be used"},
                      Broken{"UnloadableGameScene",
                             [](const auto& a) {
                                 // This is well-formed JSON, so the failure has to come from the
                                 // template's content and not from parsing.
                                 Overwrite(a / "scenes/GameScene.json", R"({ "object": { "layer": 99 } })");
                             },
                             "GameScene: its template scenes/GameScene cannot be used"},
                      Broken{"UnloadableConfigs",
                             [](const auto& a) { Overwrite(a / "configs/ConfigsInstaller.json", "{"); },
                             "the configs configs/ConfigsInstaller cannot be loaded"},
                      Broken{"LoadingSceneWithNoComponents",
                             [](const auto& a) {
                                 Overwrite(a / "scenes/LoadingScene.json",
                                           R"({ "object": { "name": "Loading" } })");
                             },
                             "LoadingScene: its template scenes/LoadingScene holds no SceneComposition"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Corvane::Project
