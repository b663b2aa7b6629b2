#pragma once
/// Turns SDL's input events (mouse, the first finger on touch, keys, game controllers) into the
/// world's input queue. The window feeds it what SDL reports; scripted play feeds it the SDL events
/// it makes, so both reach the game by the same path. Needs no window: a headless run uses it too.

#include <glm/vec2.hpp>

union SDL_Event;

namespace engine {

class InputQueue;

/// How SDL's coordinates map to the screen the game draws to.
struct SdlScreenScale {
    glm::vec2 windowToPixels{1.0f};  ///< drawable pixels per window unit (mouse events are in window units)
    glm::vec2 drawable{1.0f};        ///< [pixels] the screen (touch events are fractions of it)
};

class SdlInput {
  public:
    /// Queues what `event` means for the game; false when it is no input event (nothing queued).
    bool Handle(const SDL_Event& event, InputQueue& input, const SdlScreenScale& scale);

  private:
    long long activeFinger_ = -1;  // touch reports one finger: the first that went down
};

}  // namespace engine
