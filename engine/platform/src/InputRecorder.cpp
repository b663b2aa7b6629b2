/*
 * Turns a live run into a script that can be played back. The constructor fills in the seed,
 * screen and install state, then each frame adds steps for what changed and for its input, and
 * Finish adds a hash check and a quit before writing the file. Steps stay in memory until then, in
 * the order they were noted, so an unfinished run leaves no recording.
 */
#include "engine/platform/InputRecorder.hpp"

#include "engine/log/Log.hpp"
#include "engine/platform/InputEvents.hpp"
#include "engine/script/ScriptWriter.hpp"

#include <fstream>

namespace engine {

using namespace engine::script;

// screen_ starts at the size stored in the script, so the first frame writes a resize only if the
// size has changed since.
InputRecorder::InputRecorder(std::filesystem::path file, std::uint32_t seed, glm::ivec2 screen,
                             bool freshInstall)
    : file_(std::move(file)), screen_(screen) {
    script_.seed = seed;
    script_.freshData = freshInstall;
    script_.screenWidth = screen.x;
    script_.screenHeight = screen.y;
}

void InputRecorder::Add(std::uint64_t frame, script::Action action) {
    script_.steps.push_back({0, {When::Kind::AtFrame, 0.0, frame}, std::move(action)});
}

// Frame time and size go in ahead of the input, so on playback they are requested before the
// events of that frame. The float is compared exactly, since even a tiny difference could change
// the replayed run.
void InputRecorder::NoteFrame(std::uint64_t index, float frameTime, glm::ivec2 screen,
                              const std::vector<InputEvent>& input) {
    // A frame time is written when it changes: a headless run's is one line, a window's one per frame.
    if (!frameTimeKnown_ || frameTime != frameTime_) Add(index, FrameTimeStep{frameTime});
    frameTimeKnown_ = true;
    frameTime_ = frameTime;
    if (screen != screen_) Add(index, ResizeStep{screen.x, screen.y});
    screen_ = screen;
    for (const InputEvent& e : input) {
        // Positions are kept as pixels, not percentages.
        const ScreenPoint at{{e.position.x, false}, {e.position.y, false}};
        switch (e.type) {
            case InputEventType::PointerDown:
                Add(index, PointerStep{PointerStep::Action::Down, at});
                break;
            case InputEventType::PointerMove:
                Add(index, PointerStep{PointerStep::Action::Move, at});
                break;
            case InputEventType::PointerUp:
                Add(index, PointerStep{PointerStep::Action::Up, at});
                break;
            case InputEventType::KeyDown:
            case InputEventType::KeyUp:
                // Down and up are recorded apart, each in its own frame. A Press step would always
                // last two frames on playback.
                Add(index,
                    KeyStep{e.type == InputEventType::KeyDown ? PressAction::Down : PressAction::Up, e.key});
                break;
            case InputEventType::GamepadButtonDown:
            case InputEventType::GamepadButtonUp:
                Add(index, GamepadButtonStep{e.type == InputEventType::GamepadButtonDown ? PressAction::Down
                                                                                         : PressAction::Up,
                                             e.key});
                break;
            case InputEventType::GamepadAxis:
                Add(index, GamepadAxisStep{e.key, e.value});
                break;
        }
    }
}

// Keeps the step's own timing, which the player has already fixed to the current frame. The line
// number belongs to the source script, so it is cleared.
void InputRecorder::NoteStep(const script::Step& step) {
    script::Step copy = step;
    copy.line = 0;
    script_.steps.push_back(std::move(copy));
}

// Expects the number of stepped frames: after 300 of them, numbered 0 to 299, both steps are due
// at 300, with the hash checked before the quit. Call it once, as it appends to the script.
bool InputRecorder::Finish(std::uint64_t frames, std::uint64_t hash) {
    Add(frames, ExpectHashStep{hash});
    Add(frames, QuitStep{});
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    out << "# A recorded run: play it back with --replay. Each step names the frame it came in.\n"
        << FormatScript(script_);
    // Closing flushes the buffer, so a late write error shows up in the test below.
    out.close();
    if (!out) {
        log::Error("InputRecorder", "Finish", "could not write the recording {}", file_.string());
        return false;
    }
    log::Info("InputRecorder", "Finish", "{} frames recorded to {}", frames, file_.string());
    return true;
}

}  // namespace engine
