#pragma once
/// A play script: timed steps that drive a run of the app from the outside (input, UI taps, waits for
/// log lines, screenshots, quit), as read from the line format of docs/scripts.md or written by a
/// recording. Plain data: nothing here knows a world, a window or the game.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::script {

/// When a step runs, relative to the run or to the step before it. A step waits for its moment, and
/// the steps after it wait for it: the script runs in order.
struct When {
    enum class Kind {
        Next,         ///< as soon as the step before it has finished (same frame)
        AtTime,       ///< once the run's clock reaches `seconds`
        AtFrame,      ///< before frame `frames` of the run (the first frame is 0)
        AfterTime,    ///< `seconds` after the step before it finished
        AfterFrames,  ///< `frames` frames after the step before it finished
    };
    Kind kind = Kind::Next;
    double seconds = 0.0;      ///< [s, >= 0]
    std::uint64_t frames = 0;  ///< [frames]
};

/// A point on the screen: pixels from the top-left corner (y down), or a percentage of the screen's
/// width or height.
struct ScreenCoordinate {
    double value = 0.0;    ///< [pixels], or [percent 0..100] when `percent`
    bool percent = false;  ///< `value` is a percentage of the screen size
};
struct ScreenPoint {
    ScreenCoordinate x, y;
};

enum class PressAction { Down, Up, Press };  ///< Press: down now, up in the next frame

struct PointerStep {
    enum class Action { Down, Move, Up };
    Action action = Action::Move;
    ScreenPoint at;
};
/// Pointer down at `from`, moves every frame along the line for `seconds`, up at `to` (unless held).
struct DragStep {
    ScreenPoint from, to;
    double seconds = 0.25;  ///< [s, >= 0]
    bool hold = false;      ///< keep the pointer down at `to`; a later "pointer up" releases it
};
struct KeyStep {
    PressAction action = PressAction::Press;
    std::int32_t keycode = 0;  ///< SDL keycode
};
struct GamepadButtonStep {
    PressAction action = PressAction::Press;
    int button = 0;  ///< SDL game controller button
};
struct GamepadAxisStep {
    int axis = 0;        ///< SDL game controller axis
    float value = 0.0f;  ///< [-1, 1]
};
/// Both axes of a stick at once.
struct GamepadStickStep {
    bool right = false;  ///< the right stick, else the left
    float x = 0.0f;      ///< [-1, 1] right is positive
    float y = 0.0f;      ///< [-1, 1] down is positive, as the controller reports it
};
/// Presses and releases a UI element found by its object name, its path ("Panel/Restart") or the
/// text of its label, through the UI's own hit testing; waits up to `timeout` for it to be tappable.
struct TapStep {
    std::string target;
    double timeout = 10.0;  ///< [s, > 0]
};
/// Waits until a log line containing `text` is written after the step before it ran.
struct WaitLogStep {
    std::string text;
    double timeout = 10.0;  ///< [s, > 0]; the run fails when it passes
};
/// From this frame on, every frame lasts `seconds` (a recording's frame times).
/// [s] The shortest frame a run steps, besides 0 (a stopped clock). Shorter frames would leave
/// time sums unchanged frame after frame and make no game-time sense.
inline constexpr float kMinFrameTime = 1e-4f;
/// [s] The longest frame a run steps.
inline constexpr float kMaxFrameTime = 1.0f;
/// True for 0 and for kMinFrameTime..kMaxFrameTime.
inline bool IsFrameTimeAllowed(float seconds) {
    return seconds == 0.0f || (seconds >= kMinFrameTime && seconds <= kMaxFrameTime);
}

struct FrameTimeStep {
    float seconds = 1.0f / 60.0f;  ///< [s, 0 or kMinFrameTime..kMaxFrameTime]
};
struct ResizeStep {
    int width = 0, height = 0;  ///< [pixels]
};
struct ScreenshotStep {
    std::string file;  ///< PNG; relative paths are taken from the working folder
};
/// The state hash must equal `hash` at this moment.
struct ExpectHashStep {
    std::uint64_t hash = 0;
};
/// App focus or pause, as the window reports them.
struct AppStateStep {
    enum class Kind { Focus, Pause };
    Kind kind = Kind::Focus;
    bool value = true;
};
/// A step the game provides for tests ("test place PlayerCharacter Exit"): its words, verb first.
struct TestStep {
    std::vector<std::string> words;
};
struct QuitStep {};
/// Ends the world and starts the app again in the same process; saved data stays.
struct RelaunchStep {};

using Action = std::variant<PointerStep, DragStep, KeyStep, GamepadButtonStep, GamepadAxisStep,
                            GamepadStickStep, TapStep, WaitLogStep, FrameTimeStep, ResizeStep, ScreenshotStep,
                            ExpectHashStep, AppStateStep, TestStep, QuitStep, RelaunchStep>;

struct Step {
    int line = 0;  ///< 1-based line of the script it was read from; 0 for a step made in code
    When when;
    Action action;
};

struct Script {
    std::optional<std::uint32_t> seed;  ///< "seed N": the run's random seed
    std::optional<int> screenWidth;     ///< "screen W H": the screen the run starts with [pixels]
    std::optional<int> screenHeight;
    bool freshData = false;  ///< "data fresh": the run starts as a new install (a data folder of its own)
    std::vector<Step> steps;
};

struct ScriptError {
    int line = 0;  ///< 1-based
    std::string message;
};

}  // namespace engine::script
