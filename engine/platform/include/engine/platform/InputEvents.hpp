#pragma once
/// Input of one frame, in the order it arrived: pointer (mouse, or the first finger on touch),
/// keys and gamepad. The window backend fills it before the frame; UI and game code read it during
/// the frame; it is emptied as the frame ends.

#include "engine/core/WorldSystem.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

enum class InputEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    GamepadButtonDown,
    GamepadButtonUp,
    GamepadAxis
};

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int pointerId = 0;         ///< 0 for the mouse or the first finger
    glm::vec2 position{0.0f};  ///< screen pixels, origin top-left, y down
    int key = 0;               ///< SDL keycode for keys; button or axis index for gamepads
    float value = 0.0f;        ///< axis value in -1..1
};

class InputQueue : public WorldSystem {
  public:
    void Push(const InputEvent& e) { events_.push_back(e); }
    const std::vector<InputEvent>& Events() const { return events_; }
    /// Where the pointer was last seen and whether it is down.
    glm::vec2 PointerPosition() const { return pointer_; }
    bool PointerDown() const { return pointerDown_; }
    void NotePointer(glm::vec2 position, bool down) {
        pointer_ = position;
        pointerDown_ = down;
    }
    void OnFrameEnd(World&) override { events_.clear(); }

  private:
    std::vector<InputEvent> events_;
    glm::vec2 pointer_{0.0f};
    bool pointerDown_ = false;
};

}  // namespace engine
