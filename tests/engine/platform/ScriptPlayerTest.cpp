// Scripted play against a small world: when steps run, what input they queue, how taps find their
// element through the UI's hit testing, and how failures name their line.
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/log/LogSetup.hpp"
#include "engine/platform/InputEvents.hpp"
#include "engine/platform/ScriptPlayer.hpp"
#include "engine/script/ScriptReader.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// As a float this is a hair above 1/60, so thirty frames add up to just over 0.5 s and a step at
// 0.5 runs in frame 30, not 31.
constexpr float kFrame = 1.0f / 60.0f;

/// One line per queued event, with the frame it reached the game in.
struct SeenEvent {
    // The world's own frame count, which starts at 0 and is not reset when a new script starts.
    std::uint64_t frame;
    InputEvent event;
};

// Writes down the queue as each frame begins, then hands the pointer to the UI as the game does.
class InputWatch : public WorldSystem {
  public:
    // Grows over the whole test: a second Play adds to it unless the test clears it first.
    std::vector<SeenEvent> seen;
    // The world must hold both an InputQueue and a UiSystem. Events are passed on in queue order,
    // so a press reaches the UI before its release even when both fall in one frame.
    void OnFrameBegin(World& world) override {
        auto* input = world.GetSystem<InputQueue>();
        auto* ui = world.GetSystem<ui::UiSystem>();
        for (const InputEvent& e : input->Events()) {
            seen.push_back({world.GetTime().frameCount, e});
            if (e.type == InputEventType::PointerDown) ui->Input().PointerDown(e.pointerId, e.position);
            if (e.type == InputEventType::PointerMove) ui->Input().PointerMove(e.pointerId, e.position);
            if (e.type == InputEventType::PointerUp) ui->Input().PointerUp(e.pointerId, e.position);
        }
    }
};

// Stands in for the app's frame loop. Play parses a script and starts a player, Run gives that
// player its turn before each world step, and `watch` records what came through the queue.
class ScriptPlayerTest : public ::testing::Test {
  protected:
    // The `wait log` tests write their lines at Info, so that level has to be let through.
    ScriptPlayerTest() {
        log::Options options;
        options.level = log::Level::Info;
        log::Configure(options);
    }

    // Starts a new player on the same world: the queue, the recorded events and the world's frame
    // count carry on, and only the script's own frame and clock go back to zero. A parse error
    // fails the test but returns from Play alone, leaving `player` as it was.
    void Play(const std::string& text, int frames, ScriptPlayer::Hooks hooks = {}) {
        script::ScriptParse parsed = script::ParseScript(text);
        ASSERT_TRUE(parsed.Ok()) << script::FormatErrors("t.play", parsed.errors);
        player = std::make_unique<ScriptPlayer>(std::move(parsed.script), "t.play", std::move(hooks));
        index = 0;  // a new run
        time = 0.0;
        Run(frames);
    }
    // Carries on from the last frame, so a test can Play a few frames, change something and Run
    // further with the same script.
    void Run(int frames) {
        for (int i = 0; i < frames && !world.QuitRequested(); ++i) {
            // A scale of 1 makes window units and drawable pixels the same, so positions in the
            // scripts can be compared directly with those in the events.
            ScriptPlayer::Frame frame{
                world, input, sdl, {glm::vec2(1.0f), glm::vec2(world.GetScreen().Size())}, index, time};
            // Has to come before the step: input queued here is seen by InputWatch as that same
            // step begins, which is how a step at frame 2 shows up in frame 2.
            player->BeforeFrame(frame);
            // Leaves `index` at the frame in which the player failed or quit, and tests read it to
            // tell when that happened.
            if (player->Failed() || world.QuitRequested()) return;  // as the app's loop does
            world.Step(kFrame);
            ++index;
            // Adds unscaled time, so slowing the game's time does not slow the script's clock.
            time += world.GetTime().unscaledDeltaTime;
        }
    }
    std::vector<std::uint64_t> FramesOf(InputEventType type) const {
        std::vector<std::uint64_t> frames;
        for (const SeenEvent& e : watch.seen)
            if (e.event.type == type) frames.push_back(e.frame);
        return frames;
    }

    // Order matters: the references below are bound by adding systems to this world, and `player`,
    // declared later, is destroyed before it.
    World world;
    InputQueue& input = world.AddSystem<InputQueue>();
    InputWatch& watch = world.AddSystem<InputWatch>();
    ui::UiSystem& ui = world.AddSystem<ui::UiSystem>(world);
    SdlInput sdl;
    std::unique_ptr<ScriptPlayer> player;
    std::uint64_t index = 0;
    double time = 0.0;
};

TEST_F(ScriptPlayerTest, StepsRunAtTheirTimeOrFrameAndEachWaitsForTheOneBefore) {
    Play(
        "at frame 2 key down a\n"
        "after 3 frames key up a\n"
        "at 0.5 key down b\n"        // frame 30: the clock reaches 0.5 s after 30 frames
        "key up b\n"                 // right after, in the same frame
        "after 0.25 key press c\n"   // 15 frames later, down then up
        "at frame 10 key down d\n",  // already past: runs at once, after the one before it
        60);
    // A release is stored as the negated key code, so one pair holds the frame, the key and the
    // direction.
    std::vector<std::pair<std::uint64_t, int>> keys;
    for (const SeenEvent& e : watch.seen)
        keys.emplace_back(e.frame, e.event.type == InputEventType::KeyDown ? e.event.key : -e.event.key);
    // The press of c is down in 45 and up in 46, and the last step must wait for that release, so
    // d lands in 46 although frame 10 is long past.
    const std::vector<std::pair<std::uint64_t, int>> expected{
        {2, SDLK_a}, {5, -SDLK_a}, {30, SDLK_b}, {30, -SDLK_b}, {45, SDLK_c}, {46, -SDLK_c}, {46, SDLK_d}};
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(player->Finished());
    EXPECT_FALSE(player->DrivesInput()) << "input is the player's again once the script has run";
}

TEST_F(ScriptPlayerTest, ADragGoesDownMovesAlongTheLineForItsDurationAndGoesUp) {
    Play("drag 10% 80% to 10% 40% over 0.5\n", 40);
    ASSERT_FALSE(watch.seen.empty());
    EXPECT_EQ(FramesOf(InputEventType::PointerDown), std::vector<std::uint64_t>{0});
    EXPECT_EQ(FramesOf(InputEventType::PointerUp), std::vector<std::uint64_t>{30});
    // On the 1080 by 1920 screen 10% across is 108, and 80% and 40% down are 1536 and 768.
    const glm::vec2 from(108.0f, 1536.0f), to(108.0f, 768.0f);
    std::vector<float> ys;
    for (const SeenEvent& e : watch.seen) {
        EXPECT_FLOAT_EQ(e.event.position.x, from.x);
        if (e.event.type == InputEventType::PointerMove) ys.push_back(e.event.position.y);
    }
    // Half a second is 30 frames, and frames 0 and 30 both carry a move, which makes 31.
    ASSERT_EQ(ys.size(), 31u) << "a move every frame, from the start to the end";
    EXPECT_FLOAT_EQ(ys.front(), from.y);
    EXPECT_FLOAT_EQ(ys.back(), to.y);
    for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_LT(ys[i], ys[i - 1]);
    // Half way is (1536 + 768) / 2 = 1152. A pixel of slack allows for the rounding in the summed
    // clock.
    EXPECT_NEAR(ys[15], (from.y + to.y) / 2.0f, 1.0f) << "half way at half time";
    EXPECT_FALSE(input.PointerDown());

    // 0.1 s is 6 frames, so by frame 20 the drag is long over and only `hold` can be keeping the
    // pointer down.
    Play("drag 0 0 to 100 0 over 0.1 hold\n", 20);
    EXPECT_TRUE(input.PointerDown()) << "a held drag keeps the pointer down";
}

TEST_F(ScriptPlayerTest, GamepadStepsQueueTheSameEventsAController) {
    Play("gamepad stick left 0.5 -1\ngamepad button press a\ngamepad axis righttrigger 1\n", 3);
    std::vector<std::string> got;
    for (const SeenEvent& e : watch.seen) {
        // Whatever is neither an axis nor a button press reads as "up", so a stray event would
        // still show as a mismatch.
        const char* kind = e.event.type == InputEventType::GamepadAxis         ? "axis"
                           : e.event.type == InputEventType::GamepadButtonDown ? "down"
                                                                               : "up";
        got.push_back(std::to_string(e.frame) + " " + kind + " " + std::to_string(e.event.key) + " " +
                      std::to_string(e.event.value));
    }
    // SDL gives an axis as a 16-bit integer, so 0.5 becomes step 16384 of 32767 and comes back as
    // about 0.500015. The button is released one frame after its press, and the trigger step waits
    // for that, hence frame 1.
    const std::vector<std::string> expected{
        "0 axis " + std::to_string(SDL_CONTROLLER_AXIS_LEFTX) + " " + std::to_string(16384.0f / 32767.0f),
        "0 axis " + std::to_string(SDL_CONTROLLER_AXIS_LEFTY) + " " + std::to_string(-1.0f),
        "0 down " + std::to_string(SDL_CONTROLLER_BUTTON_A) + " 0.000000",
        "1 up " + std::to_string(SDL_CONTROLLER_BUTTON_A) + " 0.000000",
        "1 axis " + std::to_string(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) + " 1.000000"};
    EXPECT_EQ(got, expected);
}

TEST_F(ScriptPlayerTest, AWaitMatchesALineWrittenAfterTheStepBeforeItAndTimesOutWithItsLine) {
    // Logged before there is a player. The first wait may match it, but the second may not, as a
    // key press has run in between.
    log::Info("Door", "Open", "before the script");
    Play(
        "wait log \"Door -> Open -> before the script\"\n"  // the first step sees the run so far
        "key press a\n"
        "wait log \"Door -> Open\" timeout 0.5\n",
        10);
    // Ten frames are about 0.17 s, well inside the time-out of 0.5 s, so the second wait is still
    // open.
    EXPECT_FALSE(player->Failed());
    log::Info("Door", "Open", "now");
    Run(1);
    EXPECT_TRUE(player->Finished());

    // Has to exist before Play, as the error it looks for is logged while the script runs.
    log::ScopedLogCapture capture;
    Play("key press a\nwait log \"Door -> Open -> now\" timeout 0.5\n", 60);
    EXPECT_TRUE(player->Failed()) << "the line came before the step before the wait";
    EXPECT_EQ(player->Failure(), "t.play:2: no log line containing \"Door -> Open -> now\" within 0.5 s");
    EXPECT_TRUE(capture.Contains(log::Level::Error, "t.play:2: no log line"));
    // The key press takes frames 0 and 1, so the wait begins in frame 1 and its 30 frames end in
    // frame 31, where Run returns without stepping.
    EXPECT_EQ(index, 31u) << "it gave up once its time-out had passed";
}

TEST_F(ScriptPlayerTest, StepsThatAreNotInputReachTheirHooks) {
    std::vector<std::vector<std::string>> tests;
    std::vector<int> told;
    ScriptPlayer::Hooks hooks;
    // The text returned is the reason for a refusal and ends up in the failure after `test refuse:
    // `. For `place` there is no reason, and the script goes on.
    hooks.runTest = [&](const std::vector<std::string>& words) {
        tests.push_back(words);
        return words[0] == "refuse" ? std::string("no such thing") : std::string();
    };
    // Fixed, so `expect hash 0xabc` passes in the first script and 0xdef fails in the second.
    hooks.stateHash = [] { return std::uint64_t{0xabc}; };
    hooks.stepRan = [&](const script::Step& step) { told.push_back(step.line); };
    log::ScopedLogCapture capture;
    Play(
        "frame-time 0.05\n"
        "test place Burglar Exit\n"
        "expect hash 0xabc\n"
        "screenshot a.png\n"
        "relaunch\n"
        "test refuse it\n",
        5, hooks);
    EXPECT_EQ(player->FrameTime(), 0.05f);
    EXPECT_EQ(player->TakeScreenshot(), std::optional<std::string>("a.png"));
    EXPECT_FALSE(player->TakeScreenshot()) << "taken once";
    EXPECT_TRUE(player->TakeRelaunch()) << "a relaunch lets the app end the world before the next step";
    Run(2);
    ASSERT_TRUE(player->Failed());
    EXPECT_EQ(player->Failure(), "t.play:6: test refuse: no such thing");
    EXPECT_EQ(tests, (std::vector<std::vector<std::string>>{{"place", "Burglar", "Exit"}, {"refuse", "it"}}));
    EXPECT_EQ(told, (std::vector<int>{2, 5, 6})) << "a recording is told of test steps and relaunches";

    Play("expect hash 0xdef\n", 2, hooks);
    EXPECT_EQ(player->Failure(),
              "t.play:1: the state hash is 0x0000000000000abc, the script expects 0x0000000000000def");
}

TEST_F(ScriptPlayerTest, QuitEndsTheRunBeforeTheNextStep) {
    Play("at frame 3 quit\nkey press a\n", 10);
    EXPECT_TRUE(world.QuitRequested());
    // The player quits in its turn before frame 3 is stepped, so the index stays at 3 and the key
    // press is never queued.
    EXPECT_EQ(index, 3u);
    EXPECT_TRUE(watch.seen.empty());
}

TEST_F(ScriptPlayerTest, AScreenshotRightBeforeQuitIsDrawnFirst) {
    // Three frames are 0, 1 and 2. The quit is due in frame 2 together with the screenshot, but
    // has to hold back until the next frame.
    Play("at frame 2 screenshot last.png\nquit\n", 3);
    EXPECT_FALSE(world.QuitRequested()) << "the frame of the screenshot is still drawn";
    EXPECT_EQ(player->TakeScreenshot(), std::optional<std::string>("last.png"));
    Run(1);
    EXPECT_TRUE(world.QuitRequested());
}

TEST_F(ScriptPlayerTest, AResizeRightAfterAScreenshotWaitsUntilTheShotIsDrawn) {
    Play("at frame 2 screenshot before.png\nresize 600 800\n", 3);
    EXPECT_FALSE(player->TakeResize()) << "the shot shows the screen it was asked on";
    // Collected before the next frame runs, as an app would after drawing; the resize then comes
    // through in frame 3.
    EXPECT_EQ(player->TakeScreenshot(), std::optional<std::string>("before.png"));
    Run(1);
    EXPECT_EQ(player->TakeResize(), std::optional<glm::ivec2>(glm::ivec2(600, 800)));
}

// canvas > Play (button, label "Go") ; canvas > Curtain (an image that may cover it)
class ScriptTapTest : public ScriptPlayerTest {
  protected:
    // The step at the end uses up a world frame before any script starts, so recorded frames run
    // ahead of the script's own `index`. Tap tests therefore compare recorded frames with each
    // other, not with fixed numbers.
    void SetUp() override {
        GameObject& canvasObject = world.CreateGameObject("Canvas");
        canvasObject.AddComponent<ui::Canvas>();
        canvasObject.AddComponent<ui::CanvasScaler>();
        // Anchored y points up and screen y points down, so -300 from the centre of a 1920 high
        // screen puts the button at 960 + 300 = 1260.
        button = &MakeButton("Play", canvasObject.GetTransform(), {0.0f, -300.0f});
        auto& label = Rect("Label", button->GetTransform(), {0.0f, 0.0f}, {300.0f, 80.0f});
        label.GetGameObject().AddComponent<ui::Text>().SetText("Go");
        button->onClick.Add(&clicks, [this] { ++clicks; });
        // Made after the button under the same parent and as large as the screen, so once active
        // it lies over the button and takes its taps.
        curtain = &Rect("Curtain", canvasObject.GetTransform(), {0.0f, 0.0f}, {1080.0f, 1920.0f});
        curtain->GetGameObject().AddComponent<ui::Image>();
        curtain->GetGameObject().SetActive(false);
        world.Step(kFrame);  // the first layout
    }
    ui::RectTransform& Rect(const std::string& name, Transform& parent, glm::vec2 at, glm::vec2 size) {
        auto& rect = world.CreateGameObject(name, &parent).AddComponent<ui::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return rect;
    }
    ui::Button& MakeButton(const std::string& name, Transform& parent, glm::vec2 at) {
        auto& rect = Rect(name, parent, at, {400.0f, 120.0f});
        rect.GetGameObject().AddComponent<ui::Image>();
        return rect.GetGameObject().AddComponent<ui::Button>();
    }

    // Points into the world, which owns the objects; set in SetUp, so not to be used earlier.
    ui::Button* button = nullptr;
    ui::RectTransform* curtain = nullptr;
    int clicks = 0;
};

TEST_F(ScriptTapTest, ATapFindsItsElementByNamePathOrLabelAndClicksItThroughTheQueue) {
    // An object's name, a path from the canvas, the text of the label, and a path to the label
    // itself. The last two name the child, yet the click has to arrive at the button around it.
    for (const char* target : {"Play", "Canvas/Play", "Go", "Play/Label"}) {
        // Both carry over from the target before, and the checks on counts and frames below need
        // them to start empty.
        clicks = 0;
        watch.seen.clear();
        Play(std::string("tap \"") + target + "\"\n", 4);
        EXPECT_TRUE(player->Finished()) << target << ": " << player->Failure();
        EXPECT_EQ(clicks, 1) << target;
        ASSERT_FALSE(FramesOf(InputEventType::PointerDown).empty()) << target;
        EXPECT_EQ(FramesOf(InputEventType::PointerUp).front(),
                  FramesOf(InputEventType::PointerDown).front() + 1)
            << "released in the next frame, as a finger would";
        const glm::vec2 centre(540.0f, 960.0f + 300.0f);
        EXPECT_NEAR(watch.seen.back().event.position.x, centre.x, 0.5f) << target;
        EXPECT_NEAR(watch.seen.back().event.position.y, centre.y, 0.5f) << target;
    }
}

TEST_F(ScriptTapTest, ATapWaitsUntilItsElementTakesTapsOrFailsNamingWhatWasInTheWay) {
    curtain->GetGameObject().SetActive(true);
    // Lets the UI take in the curtain before the player first looks for its target.
    world.Step(kFrame);
    log::ScopedLogCapture capture;
    // 0.25 s is 15 frames, so 30 leave room for the time-out to pass.
    Play("tap Play timeout 0.25\n", 30);
    ASSERT_TRUE(player->Failed());
    EXPECT_EQ(
        player->Failure(),
        "t.play:1: could not tap 'Play' within 0.25 s: 'Play' was found, but it is covered by 'Curtain'");
    EXPECT_EQ(clicks, 0);

    // The curtain is still up, but a name that matches nothing must be reported as missing, not as
    // covered.
    Play("tap Nowhere timeout 0.1\n", 30);
    EXPECT_NE(player->Failure().find("no UI element on the screen is named or labelled 'Nowhere'"),
              std::string::npos);

    // The curtain lifts and the button takes taps again a little later: the tap waits for it.
    curtain->GetGameObject().SetActive(false);
    button->SetInteractable(false);
    // Ten frames are far short of the 2 s allowed, so the tap must still be waiting, neither
    // failed nor done.
    Play("tap Go timeout 2\n", 10);
    EXPECT_FALSE(player->Failed());
    EXPECT_EQ(clicks, 0) << "not while the button is off";
    button->SetInteractable(true);
    // Press and release need a frame each, which fits in five.
    Run(5);
    EXPECT_TRUE(player->Finished()) << player->Failure();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::test
