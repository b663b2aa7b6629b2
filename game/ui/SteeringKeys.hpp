#pragma once
// Steering by keys and gamepad: WASD or the arrow keys, the gamepad's d-pad, or its left stick
// (outside a small dead zone) give a direction on the screen, x to the right and y up, of length
// 1 or 0. The stick wins over keys while it is pushed.

#include "engine/platform/InputEvents.hpp"

#include <glm/vec2.hpp>

namespace Corvane::Pilfero::Game::UI {

class SteeringKeys {
  public:
    /// Stick deflection [0..1] below which the stick counts as centred.
    static constexpr float kStickDeadZone = 0.25f;

    /// Takes one input event into account; events of other kinds are ignored.
    void Feed(const engine::InputEvent& event);
    /// Forgets every held key and the stick (the window lost focus).
    void Clear() { *this = SteeringKeys{}; }
    /// The unit direction on the screen, or zero.
    glm::vec2 Direction() const;

  private:
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    bool padLeft_ = false, padRight_ = false, padUp_ = false, padDown_ = false;
    glm::vec2 stick_{0.0f};  // y up
};

}  // namespace Corvane::Pilfero::Game::UI
