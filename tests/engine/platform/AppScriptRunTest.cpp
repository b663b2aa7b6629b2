// Runs of the app loop driven from the outside: seeds, scripts that fail, relaunches, and a recorded
// run that replays to the same state hash in either backend.
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/StateHash.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/platform/App.hpp"
#include "engine/platform/InputEvents.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace engine::test {
namespace {

// Walks right while the right arrow is held, and notes a random draw of its world when it starts.
class Walker : public Component {
  public:
    // Gains one entry per launch, so a relaunch within a run adds a second. Equal entries stand
    // for equal seeds.
    static inline std::vector<std::uint32_t> draws;

  protected:
    // The first call fetches the world's generator and the second draws from it, so the value
    // depends on the run's seed.
    void OnStart() override { draws.push_back(GetWorld().Random()()); }
    void OnUpdate(float deltaTime) override {
        for (const InputEvent& e : GetWorld().GetSystem<InputQueue>()->Events()) {
            // Any event for this key other than KeyDown releases it, and the state lasts until the
            // next such event, so one key down is enough to walk for many frames.
            if (e.key == SDLK_RIGHT) held_ = e.type == InputEventType::KeyDown;
            // Leaves the pointer's x in the transform, so that a pointer event has a lasting
            // effect on the world as well.
            if (e.type == InputEventType::PointerDown) GetTransform().SetLocalScale(glm::vec3(e.position.x));
        }
        // Moves one unit per second: a key held for 0.5 s adds about 0.5 to x, and a different
        // frame time or release frame ends somewhere else.
        if (held_)
            GetTransform().SetLocalPosition(GetTransform().LocalPosition() + glm::vec3(deltaTime, 0, 0));
    }

  private:
    bool held_ = false;
};

struct Counts {
    int setups = 0;
    int shutdowns = 0;
};

// The hooks keep a reference to the counts, which therefore have to outlive the run.
AppHooks WalkerHooks(Counts& counts) {
    AppHooks hooks;
    hooks.setup = [&counts](AppContext& app) {
        ++counts.setups;
        app.world.SetBuildOrder(
            {{"Only", [&app](Scene&) { app.world.CreateGameObject("Walker").AddComponent<Walker>(); }}});
    };
    hooks.shutdown = [&counts](AppContext&) { ++counts.shutdowns; };
    // An empty string means the step is accepted; other text is the reason for refusing it. Only
    // the first word is looked at.
    hooks.testSteps.check = [](const std::vector<std::string>& words) {
        return words[0] == "nudge" ? std::string() : "unknown test step '" + words[0] + "'";
    };
    hooks.testSteps.run = [](AppContext& app, const std::vector<std::string>&) {
        // Sets the position outright, so whatever x the walk had reached is lost. It relies on the
        // scene already holding an active Walker.
        app.world.FindFirstActive<Walker>()->GetTransform().SetLocalPosition({0, 5, 0});
        return std::string();
    };
    return hooks;
}

class AppScriptRunTest : public ::testing::Test {
  public:
    AppScriptRunTest() {
        // The process id keeps test processes running side by side out of each other's folders. A
        // folder left behind under the same id is cleared first.
        dir = std::filesystem::temp_directory_path() / ("pilfero-app-script-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        options.headless = true;
        options.dataDir = dir / "data";
        options.logLevel = log::Level::Info;
        // The list is static and would otherwise still hold the draws of the previous test.
        Walker::draws.clear();
    }
    ~AppScriptRunTest() override { std::filesystem::remove_all(dir); }
    AppScriptRunTest(const AppScriptRunTest&) = delete;
    AppScriptRunTest& operator=(const AppScriptRunTest&) = delete;

  protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned.
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    /// Runs the app; the state hash it logged.
    std::string Run(int expectedExit = 0) {
        log::ScopedLogCapture capture;
        EXPECT_EQ(RunApp(options, WalkerHooks(counts)), expectedExit);
        // Replaced on each run, so After and Logged speak of the latest Run only.
        lines = capture.Lines();
        // 18 characters are "0x" and 16 hexadecimal digits, a 64-bit hash as the scripts write it.
        return After("state hash ", 18);
    }
    /// The `length` characters after the last `marker` logged, or "".
    std::string After(const std::string& marker, std::size_t length) const {
        // Later lines overwrite earlier ones, so after a relaunch the value of the last launch is
        // returned.
        std::string found;
        for (const std::string& line : lines)
            if (const std::size_t at = line.find(marker); at != std::string::npos)
                found = line.substr(at + marker.size(), length);
        return found;
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path dir;
    AppOptions options;
    Counts counts;
    std::vector<std::string> lines;
};

TEST_F(AppScriptRunTest, WithoutASeedEachRunDrawsOneAndLogsItAndTheSeedRepeatsTheRun) {
    options.frames = 3;
    Run();
    Run();
    ASSERT_EQ(Walker::draws.size(), 2u);
    EXPECT_NE(Walker::draws[0], Walker::draws[1]) << "two runs, two seeds";
    EXPECT_TRUE(Logged("(drawn; repeat it with --seed)"));
    // Ten characters hold the longest 32-bit seed, 4294967295. A shorter one brings some of the
    // following text along, which the conversion below ignores.
    const std::string seed = After(", seed ", 10);
    ASSERT_FALSE(seed.empty());
    options.seed = static_cast<std::uint32_t>(std::stoul(seed));  // stops at the first non-digit
    // The seed was read from the second run's log, so this third draw is compared with the second
    // and not with the first.
    Run();
    EXPECT_EQ(Walker::draws[2], Walker::draws[1]) << "--seed with the logged seed draws the same";
    EXPECT_FALSE(Logged("(drawn"));
}

TEST_F(AppScriptRunTest, AHeadlessScriptRunsToItsEndAndTwoRunsHashAlike) {
    // No frame limit is set, so the script's end is what stops the run. The steps add up to the 35
    // frames expected below: 2 until the key goes down, 30 for the half second and 3 more before
    // the nudge.
    options.script =
        Write("walk.play",
              "seed 9\nat frame 2 key down Right\nafter 0.5 key up Right\nafter 3 frames test nudge\n");
    const std::string first = Run();
    EXPECT_TRUE(Logged("the script " + options.script->string() + " has run to its end"));
    EXPECT_TRUE(Logged("after 35 frames")) << "the last step ran before frame 35";
    EXPECT_EQ(Run(), first);
    // Without this check, two runs that logged no hash at all would pass as equal.
    EXPECT_FALSE(first.empty());
}

TEST_F(AppScriptRunTest, ABadScriptIsRefusedLineByLineBeforeAnyFrame) {
    options.script = Write("bad.play", "quit\nwalk 3\n\nkey down nope\n");
    // Exit code 2 marks a script refused before the start, while a run that fails on the way gives
    // 1.
    Run(2);
    EXPECT_TRUE(Logged("bad.play:2: unknown step 'walk'"));
    EXPECT_TRUE(Logged("bad.play:4: unknown key 'nope'"));
    EXPECT_EQ(counts.setups, 0);

    // The first step is valid and the second is not. The hook's check must refuse the script as a
    // whole, so no state hash is logged.
    options.script = Write("test.play", "at 1 test nudge\nat 2 test jump\n");
    Run(2);
    EXPECT_TRUE(Logged("test.play:2: test jump: unknown test step 'jump'")) << "test steps are checked first";
    EXPECT_FALSE(Logged("state hash"));

    options.script = dir / "missing.play";
    Run(2);
    EXPECT_TRUE(Logged("the script " + options.script->string() + " cannot be read"));
}

TEST_F(AppScriptRunTest, AScriptThatStartsAsANewInstallPlaysOnADataFolderOfItsOwn) {
    options.dataDir.reset();  // as a player runs it: the saved game must stay untouched
    options.script = Write("fresh.play", "seed 2\ndata fresh\nat frame 2 quit\n");
    Run();
    // Asks for more than the path needs; what follows the path is cut off at the first comma
    // below.
    const std::string folder = After("App -> Run -> data ", 100);
    // Has to stop the test: an empty path does not exist either, so the check for removal below
    // would pass without proving anything.
    ASSERT_NE(folder.find("pilfero-run-"), std::string::npos) << folder;
    EXPECT_TRUE(Logged("on a fresh data folder"));
    const std::filesystem::path used = folder.substr(0, folder.find(','));
    EXPECT_FALSE(std::filesystem::exists(used)) << "removed when the run ends";

    options.dataDir = dir / "data";
    options.record = dir / "fresh-recording.play";
    Run();
    std::ifstream in(*options.record);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The line breaks on both sides make sure that it is a line of its own in the recording.
    EXPECT_NE(text.find("\ndata fresh\n"), std::string::npos) << "a run from no saved data replays as one";
}

TEST_F(AppScriptRunTest, AFailedWaitEndsTheRunWithItsLineAndANonZeroExit) {
    options.script = Write("wait.play", "key press a\nwait log \"never written\" timeout 0.5\nquit\n");
    const std::string hash = Run(1);
    EXPECT_TRUE(Logged("wait.play:2: no log line containing \"never written\" within 0.5 s"));
    EXPECT_FALSE(hash.empty()) << "the state it stopped in is still logged";
}

TEST_F(AppScriptRunTest, ARelaunchEndsTheWorldAndStartsTheAppAgainWithTheRunsClockGoingOn) {
    // Frames are counted across launches: the first one runs 5, and "at frame 8" then leaves 3 for
    // the second.
    options.script = Write("relaunch.play", "seed 4\nat frame 5 relaunch\nat frame 8 quit\n");
    Run();
    EXPECT_EQ(counts.setups, 2);
    EXPECT_EQ(counts.shutdowns, 2);
    ASSERT_EQ(Walker::draws.size(), 2u);
    EXPECT_NE(Walker::draws[0], Walker::draws[1]) << "each launch has its own seed";
    EXPECT_TRUE(Logged("relaunch 1 after 5 frames"));
    EXPECT_TRUE(Logged("after 8 frames"));
    // A copy, since the list itself is emptied before the second run.
    const auto draws = Walker::draws;
    Walker::draws.clear();
    Run();
    EXPECT_EQ(Walker::draws, draws) << "and the relaunched seed repeats too";
}

// Each launch's world knows its screen before the game sets itself up: the script's at first, and
// after a resize the new one, which the next launch keeps (as a resized window stays resized).
TEST_F(AppScriptRunTest, EachLaunchsWorldStartsOnTheRunsScreen) {
    options.script = Write("screen.play",
                           "screen 600 800\nat frame 3 resize 700 500\nat frame 5 relaunch\n"
                           "at frame 8 quit\n");
    std::vector<glm::ivec2> atSetup;
    AppHooks hooks = WalkerHooks(counts);
    // The capture copies the old hook before the new one is assigned over it; a wrapper that
    // looked up hooks.setup when called would call itself. The size is noted before the inner
    // setup runs, so it is what the game finds on arrival.
    hooks.setup = [&atSetup, setup = hooks.setup](AppContext& app) {
        atSetup.push_back(app.world.GetScreen().Size());
        setup(app);
    };
    log::ScopedLogCapture capture;
    // Calls RunApp directly because Run always builds its own hooks.
    ASSERT_EQ(RunApp(options, hooks), 0);
    EXPECT_EQ(atSetup, (std::vector<glm::ivec2>{{600, 800}, {700, 500}}));
}

TEST_F(AppScriptRunTest, ARecordedWindowRunReplaysToItsHashInBothBackends) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    options.headless = false;
    // Uses a key, a pointer position and a test step, with waits in both seconds and frames, so
    // the recording has to carry each kind of input at the right frame.
    options.script =
        Write("drive.play",
              "at frame 3 key down Right\nafter 0.3 pointer down 25% 10\nafter 2 frames key up Right\n"
              "after 0.2 test nudge\nafter 5 frames quit\n");
    options.record = dir / "recorded.play";
    const std::string recorded = Run();
    ASSERT_FALSE(recorded.empty());
    std::ifstream in(*options.record);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The recording ends up holding the hash it expects, so a replay checks itself and fails if it
    // arrives at another state.
    EXPECT_NE(text.find("expect hash " + recorded), std::string::npos) << text;

    // A script and a replay exclude each other, and recording again would write to the very file
    // being replayed.
    options.script.reset();
    options.record.reset();
    options.replay = dir / "recorded.play";
    options.headless = true;
    EXPECT_EQ(Run(), recorded) << "headless";
    options.headless = false;
    EXPECT_EQ(Run(), recorded) << "in a window";
}

TEST_F(AppScriptRunTest, AStalledWindowFrameIsRecordedAsAFrameTimeAReplayAccepts) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    options.headless = false;
    options.frames = 4;
    options.record = dir / "stalled.play";
    AppHooks hooks = WalkerHooks(counts);
    int drawn = 0;
    hooks.render = [&drawn](AppContext&) {
        // 1.1 s is longer than the 1 s that a frame time may last, so the unshortened value would
        // be refused on replay.
        if (++drawn == 2) std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // a stall
    };
    log::ScopedLogCapture capture;
    ASSERT_EQ(RunApp(options, hooks), 0);
    // Starts from fresh options, which drops the frame limit and the recording; the length of the
    // replay then comes from the file alone.
    options = AppOptions{};
    options.headless = true;
    options.dataDir = dir / "data";
    options.replay = dir / "stalled.play";
    EXPECT_FALSE(Run().empty());
    EXPECT_FALSE(Logged("frame-time takes seconds")) << "the stalled frame counts for a second at most";
}

TEST_F(AppScriptRunTest, AReplayThatEndsElsewhereFails) {
    // The expected hash is made up, and the real one is not known here, so the check below looks
    // only for the start of the message. The quit after it would have ended the run normally, so
    // the exit code of 1 comes from the mismatch.
    options.replay = Write("wrong.play", "seed 1\nat frame 2 expect hash 0x0000000000000001\nquit\n");
    Run(1);
    EXPECT_TRUE(Logged("wrong.play:2: the state hash is 0x"));
}

}  // namespace
}  // namespace engine::test
