/*
 * Plays a parsed script into a running world by turning its steps into SDL events, requests and
 * checks. BeforeFrame drives it: it waits until the next step is due, runs it, and goes on through
 * further steps while they finish in the same frame. A step that needs more frames returns Waiting
 * and is run again in the next call, with phase_ and startTime_ carrying its progress.
 * Screenshots, resizes and relaunches are only stored here, and the caller collects them through
 * the Take methods. A failed step ends playback.
 */
#include "engine/platform/ScriptPlayer.hpp"

#include "UiTapTarget.hpp"
#include "engine/core/StateHash.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/log/LogRing.hpp"
#include "engine/platform/InputEvents.hpp"
#include "engine/script/InputNames.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace engine {

namespace {

using namespace engine::script;

// A run's clock is a sum of float frame times: "at 1" must not wait a frame for a rounding error.
constexpr double kTimeSlack = 1e-6;

glm::vec2 ToPixels(const ScreenPoint& p, glm::vec2 screen) {
    auto axis = [](const ScreenCoordinate& c, float size) {
        // 50 percent of a 1280 pixel axis gives 640; a plain value is already in pixels.
        return c.percent ? static_cast<float>(c.value / 100.0 * size) : static_cast<float>(c.value);
    };
    return {axis(p.x, screen.x), axis(p.y, screen.y)};
}

// Mouse events carry whole window units; the SDL input scales them to pixels as it does a mouse's.
Sint32 WindowUnits(float pixels, float windowToPixels) {
    // A scale of zero or less counts as 1, which avoids dividing by zero. At scale 2, pixel 301
    // becomes 150.5 and rounds to unit 151.
    return static_cast<Sint32>(std::lround(pixels / (windowToPixels > 0.0f ? windowToPixels : 1.0f)));
}

SDL_Event MouseButton(bool down, glm::vec2 pixels, const SdlScreenScale& scale) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = WindowUnits(pixels.x, scale.windowToPixels.x);
    e.button.y = WindowUnits(pixels.y, scale.windowToPixels.y);
    return e;
}

SDL_Event MouseMotion(glm::vec2 pixels, glm::vec2 from, const SdlScreenScale& scale) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = WindowUnits(pixels.x, scale.windowToPixels.x);
    e.motion.y = WindowUnits(pixels.y, scale.windowToPixels.y);
    // The difference is taken between two rounded positions, not rounded itself, so at a constant
    // scale the relative steps of a long drag add up exactly to the distance between its end
    // points.
    e.motion.xrel = e.motion.x - WindowUnits(from.x, scale.windowToPixels.x);
    e.motion.yrel = e.motion.y - WindowUnits(from.y, scale.windowToPixels.y);
    return e;
}

SDL_Event Key(bool down, std::int32_t keycode) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = keycode;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(keycode);
    return e;
}

SDL_Event ControllerButton(bool down, int button) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event ControllerAxis(int axis, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    // Clamping comes first because a larger value would not fit in 16 bits. Full deflection gives
    // 32767 or -32767, and 0.5 gives 16384.
    e.caxis.value = static_cast<Sint16>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    return e;
}

std::string Seconds(double seconds) {
    return fmt::format("{:g} s", seconds);
}

}  // namespace

ScriptPlayer::ScriptPlayer(script::Script script, std::string source, Hooks hooks)
    : script_(std::move(script)), source_(std::move(source)), hooks_(std::move(hooks)) {}

std::optional<std::string> ScriptPlayer::TakeScreenshot() {
    // The exchange empties the request, so it is handed out once. Resize and quit steps wait while
    // a screenshot is pending, so the script moves past them only after this has been called.
    return std::exchange(screenshot_, std::nullopt);
}

std::optional<glm::ivec2> ScriptPlayer::TakeResize() {
    return std::exchange(resize_, std::nullopt);
}

bool ScriptPlayer::TakeRelaunch() {
    return std::exchange(relaunch_, false);
}

// Sets the flag that keeps BeforeFrame from running further steps, and builds the message as
// source, line and reason, such as "a.txt:12: why". Callers must still return Status::Failed
// themselves.
void ScriptPlayer::Fail(const script::Step& step, const std::string& why) {
    failed_ = true;
    failure_ = source_ + ":" + std::to_string(step.line) + ": " + why;
    log::Error("ScriptPlayer", "Run", "{}", failure_);
}

// The At kinds compare with the run's own clock or frame count, the After kinds with the moment
// the previous step finished. If that was at 2.0 s, a step set for 0.5 s after it is due at 2.5 s.
bool ScriptPlayer::IsDue(const script::Step& step, const Frame& frame) const {
    switch (step.when.kind) {
        case When::Kind::Next:
            return true;
        case When::Kind::AtTime:
            return frame.time + kTimeSlack >= step.when.seconds;
        case When::Kind::AtFrame:
            return frame.index >= step.when.frames;
        case When::Kind::AfterTime:
            return frame.time + kTimeSlack >= doneTime_ + step.when.seconds;
        case When::Kind::AfterFrames:
            return frame.index >= doneFrame_ + step.when.frames;
    }
    return true;
}

// After a log wait the cursor stays at the matched line instead of jumping to the newest, so the
// next wait can still find what followed it. A match at sequence 40 with the ring at 45 leaves 41
// to 45 to search.
void ScriptPlayer::Finish(const Frame& frame, bool consumedLog) {
    // A wait matches lines written after the step before it ran.
    logCursor_ = consumedLog ? matchedLog_ : log::Ring().LatestSequence();
    doneFrame_ = frame.index;
    doneTime_ = frame.time;
    started_ = false;
    phase_ = 0;
    ++next_;
}

void ScriptPlayer::BeforeFrame(Frame& frame) {
    while (!failed_ && next_ < script_.steps.size()) {
        const script::Step& step = script_.steps[next_];
        // A step that has started is not tested for being due again. Its timeout and duration
        // count from the frame in which it first ran.
        if (!started_) {
            if (!IsDue(step, frame)) return;
            started_ = true;
            startTime_ = frame.time;
        }
        // A waiting step enters Run from the top every frame, so its branch must tell from phase_
        // or the elapsed time what has already been done.
        const Status status = Run(step, frame);
        if (status == Status::Waiting || status == Status::Failed) return;
        Finish(frame, std::holds_alternative<WaitLogStep>(step.action));
        // A step that ends the world (quit, relaunch) lets the frame go first.
        if (frame.world.QuitRequested() || relaunch_) return;
    }
}

ScriptPlayer::Status ScriptPlayer::Run(const script::Step& step, Frame& frame) {
    const glm::vec2 screen(frame.world.GetScreen().Size());
    auto feed = [&](const SDL_Event& e) { frame.sdl.Handle(e, frame.input, frame.scale); };
    // Remembers the position it sends, because the next motion event is relative to it and a tap
    // is released there.
    auto pointerTo = [&](glm::vec2 at) {
        feed(MouseMotion(at, lastPointer_, frame.scale));
        lastPointer_ = at;
    };
    // A press is down now and up in the next frame.
    auto press = [&](PressAction action, const std::function<SDL_Event(bool)>& make) {
        if (action == PressAction::Press) {
            feed(make(phase_ == 0));
            // The old phase decides: 0 has just sent the down event and waits, 1 has just sent the
            // up event and is done. Finish then sets the phase back to 0.
            return phase_++ == 0 ? Status::Waiting : Status::Done;
        }
        feed(make(action == PressAction::Down));
        return Status::Done;
    };
    const double elapsed = frame.time - startTime_;

    if (const auto* s = std::get_if<PointerStep>(&step.action)) {
        const glm::vec2 at = ToPixels(s->at, screen);
        if (s->action == PointerStep::Action::Move) {
            pointerTo(at);
        } else {
            // The pointer is moved before the button changes, so the press happens at the step's
            // own position; no motion is sent if it is there already.
            if (at != lastPointer_) pointerTo(at);
            feed(MouseButton(s->action == PointerStep::Action::Down, at, frame.scale));
        }
        return Status::Done;
    }
    if (const auto* s = std::get_if<DragStep>(&step.action)) {
        const glm::vec2 from = ToPixels(s->from, screen);
        const glm::vec2 to = ToPixels(s->to, screen);
        // The press is sent in the first pass alone; later passes only move the pointer.
        if (phase_++ == 0) {
            pointerTo(from);
            feed(MouseButton(true, from, frame.scale));
            // With no duration the code falls through, so press, move and release all happen in
            // this frame.
            if (s->seconds > 0.0) return Status::Waiting;
        }
        // A drag of 2 s is a quarter of the way after 0.5 s. The cap at 1 makes a late frame land
        // exactly on the end point rather than past it.
        const float t = s->seconds > 0.0 ? static_cast<float>(std::min(1.0, elapsed / s->seconds)) : 1.0f;
        pointerTo(from + (to - from) * t);
        if (t < 1.0f) return Status::Waiting;
        // With hold set the button stays down, and a later pointer step has to release it.
        if (!s->hold) feed(MouseButton(false, to, frame.scale));
        return Status::Done;
    }
    if (const auto* s = std::get_if<KeyStep>(&step.action))
        return press(s->action, [&](bool down) { return Key(down, s->keycode); });
    if (const auto* s = std::get_if<GamepadButtonStep>(&step.action))
        return press(s->action, [&](bool down) { return ControllerButton(down, s->button); });
    if (const auto* s = std::get_if<GamepadAxisStep>(&step.action)) {
        feed(ControllerAxis(s->axis, s->value));
        return Status::Done;
    }
    if (const auto* s = std::get_if<GamepadStickStep>(&step.action)) {
        feed(ControllerAxis(StickAxisX(s->right), s->x));
        feed(ControllerAxis(StickAxisY(s->right), s->y));
        return Status::Done;
    }
    if (const auto* s = std::get_if<TapStep>(&step.action)) {
        if (phase_ == 1) {  // pressed last frame: release where it went down
            // The target is not looked up again, so the release is sent even if the element moved
            // or vanished after the press.
            feed(MouseButton(false, lastPointer_, frame.scale));
            return Status::Done;
        }
        const UiTapTarget target = FindUiTapTarget(frame.world, s->target);
        if (target.tappable) {
            pointerTo(target.point);
            feed(MouseButton(true, target.point, frame.scale));
            phase_ = 1;
            return Status::Waiting;
        }
        // The search is repeated each frame until the time is up, since the element may appear or
        // become reachable later. A timeout of 0 allows exactly one try.
        if (elapsed < s->timeout) return Status::Waiting;
        Fail(step, "could not tap '" + s->target + "' within " + Seconds(s->timeout) + ": " + target.problem);
        return Status::Failed;
    }
    if (const auto* s = std::get_if<WaitLogStep>(&step.action)) {
        std::vector<log::LogEntry> lines;
        log::Ring().CopySince(logCursor_, lines);
        for (const log::LogEntry& line : lines) {
            if (line.line.find(s->text) != std::string::npos) {
                // Finish takes this as the new cursor, so lines after the match remain for the
                // next wait.
                matchedLog_ = line.sequence;
                return Status::Done;
            }
        }
        if (!lines.empty()) logCursor_ = lines.back().sequence;  // read once is enough
        matchedLog_ = logCursor_;
        if (elapsed < s->timeout) return Status::Waiting;
        Fail(step, "no log line containing \"" + s->text + "\" within " + Seconds(s->timeout));
        return Status::Failed;
    }

    // The steps that are not input run at once. A recording sees input, frame times and screen
    // sizes for itself; what else changes the run it is told here.
    const bool changesTheRun = std::holds_alternative<AppStateStep>(step.action) ||
                               std::holds_alternative<TestStep>(step.action) ||
                               std::holds_alternative<RelaunchStep>(step.action);
    // The hook gets a copy pinned to the current frame, whatever condition the step had: one that
    // waited 2 s and runs in frame 130 is reported as due at frame 130. It is called before the
    // step acts, so a test that fails is reported too. These kinds never return Waiting, so none
    // is reported twice.
    if (hooks_.stepRan && changesTheRun) {
        script::Step copy = step;
        copy.when = {When::Kind::AtFrame, 0.0, frame.index};
        hooks_.stepRan(copy);
    }
    if (const auto* s = std::get_if<FrameTimeStep>(&step.action)) {
        frameTime_ = s->seconds;
    } else if (const auto* s = std::get_if<ResizeStep>(&step.action)) {
        // A screenshot asked for in this frame shows the screen it was asked on; resize after it.
        if (screenshot_) return Status::Waiting;
        resize_ = glm::ivec2(s->width, s->height);
    } else if (const auto* s = std::get_if<ScreenshotStep>(&step.action)) {
        screenshot_ = s->file;
    } else if (const auto* s = std::get_if<ExpectHashStep>(&step.action)) {
        // Without a stateHash hook the hash counts as 0, and a step that expects another value
        // fails.
        const std::uint64_t now = hooks_.stateHash ? hooks_.stateHash() : 0;
        if (now != s->hash) {
            Fail(step, "the state hash is " + FormatStateHash(now) + ", the script expects " +
                           FormatStateHash(s->hash));
            return Status::Failed;
        }
    } else if (const auto* s = std::get_if<AppStateStep>(&step.action)) {
        if (s->kind == AppStateStep::Kind::Focus)
            frame.world.NotifyAppFocus(s->value);
        else
            frame.world.NotifyAppPause(s->value);
    } else if (const auto* s = std::get_if<TestStep>(&step.action)) {
        // An empty answer means the test passed; other text is the reason for failure. A run
        // without the hook fails the step rather than skipping it.
        const std::string why = hooks_.runTest ? hooks_.runTest(s->words) : "this run has no test steps";
        if (!why.empty()) {
            Fail(step, "test " + s->words.front() + ": " + why);
            return Status::Failed;
        }
    } else if (std::holds_alternative<QuitStep>(step.action)) {
        // A screenshot asked for in this frame is written after the frame is drawn; quit after it.
        if (screenshot_) return Status::Waiting;
        frame.world.RequestQuit();
    } else if (std::holds_alternative<RelaunchStep>(step.action)) {
        // BeforeFrame checks this flag right after the step and leaves the following steps for a
        // later frame.
        relaunch_ = true;
    }
    return Status::Done;
}

}  // namespace engine
