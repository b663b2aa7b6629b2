/*
 * Turns key and gamepad events into one steering direction. Feed only records state: keyboard and
 * d-pad keep separate held flags, and the stick keeps its last reported position. Direction
 * derives its answer from that state on each call, so it can be asked at any time between events.
 */
#include "game/ui/SteeringKeys.hpp"

#include <glm/geometric.hpp>

namespace Corvane::Pilfero::Game::UI {

namespace {

// Key codes and gamepad indices as the window backend reports them (SDL's).
constexpr int kKeyA = 'a';
constexpr int kKeyD = 'd';
constexpr int kKeyW = 'w';
constexpr int kKeyS = 's';
constexpr int kKeyRight = 0x4000004F;
constexpr int kKeyLeft = 0x40000050;
constexpr int kKeyDown = 0x40000051;
constexpr int kKeyUp = 0x40000052;
constexpr int kAxisLeftX = 0;
constexpr int kAxisLeftY = 1;  // down is positive
constexpr int kButtonDpadUp = 11;
constexpr int kButtonDpadDown = 12;
constexpr int kButtonDpadLeft = 13;
constexpr int kButtonDpadRight = 14;

}  // namespace

void SteeringKeys::Feed(const engine::InputEvent& e) {
    using engine::InputEventType;
    switch (e.type) {
        case InputEventType::KeyDown:
        case InputEventType::KeyUp: {
            const bool down = e.type == InputEventType::KeyDown;
            if (e.key == kKeyA || e.key == kKeyLeft) left_ = down;
            if (e.key == kKeyD || e.key == kKeyRight) right_ = down;
            if (e.key == kKeyW || e.key == kKeyUp) up_ = down;
            if (e.key == kKeyS || e.key == kKeyDown) down_ = down;
            break;
        }
        case InputEventType::GamepadButtonDown:
        case InputEventType::GamepadButtonUp: {
            const bool down = e.type == InputEventType::GamepadButtonDown;
            if (e.key == kButtonDpadLeft) padLeft_ = down;
            if (e.key == kButtonDpadRight) padRight_ = down;
            if (e.key == kButtonDpadUp) padUp_ = down;
            if (e.key == kButtonDpadDown) padDown_ = down;
            break;
        }
        case InputEventType::GamepadAxis:
            if (e.key == kAxisLeftX) stick_.x = e.value;
            // The axis counts down as positive but Direction counts up, so a stick pushed up at
            // -0.8 is stored as 0.8.
            if (e.key == kAxisLeftY) stick_.y = -e.value;
            break;
        default:
            break;
    }
}

glm::vec2 SteeringKeys::Direction() const {
    // Both axes count together: (0.2, 0.2) has length about 0.28 and steers, though neither axis
    // alone passes 0.25.
    if (glm::length(stick_) > kStickDeadZone) return glm::normalize(stick_);
    const auto axis = [](bool positive, bool negative) {
        return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
    };
    // Opposite directions cancel to 0 on their axis; right with up gives (1, 1), normalised below
    // to about (0.71, 0.71).
    const glm::vec2 keys(axis(right_ || padRight_, left_ || padLeft_),
                         axis(up_ || padUp_, down_ || padDown_));
    // A zero vector has no direction to normalise, so it is returned as zero.
    return glm::dot(keys, keys) > 0.0f ? glm::normalize(keys) : glm::vec2(0.0f);
}

}  // namespace Corvane::Pilfero::Game::UI
