/*
 * Two input sources feed one walking direction: drag events move a pair of screen points, and the
 * stick or keys store a vector. UpdateDirection derives `_direction` from whichever source is in
 * charge, and OnUpdate turns it into `_currentMoveVector` once per frame. Since the raw input is
 * kept apart from the derived vectors, the direction can be rebuilt at any time.
 */
#include "game/player/PlayerCharacterMoveController.hpp"

#include "game/ui/UIGameSwipeControls.hpp"

#include <glm/geometric.hpp>

namespace Corvane::Pilfero::Game {

void PlayerCharacterMoveController::Initialize(UI::UIGameSwipeControls& swipeControls) {
    swipeControls_ = &swipeControls;
    swipeControls.onBeginDrag.Resubscribe<&PlayerCharacterMoveController::OnBeginDrag>(this);
    swipeControls.onDrag.Resubscribe<&PlayerCharacterMoveController::OnDrag>(this);
    swipeControls.onEndDrag.Resubscribe<&PlayerCharacterMoveController::OnEndDrag>(this);
    swipeControls.onStickDirection.Resubscribe<&PlayerCharacterMoveController::OnStickDirection>(this);
}

void PlayerCharacterMoveController::Initialize(Project::Configs::PlayerConfig& playerConfig) {
    _playerConfig = &playerConfig;
}

void PlayerCharacterMoveController::SetActive(bool value) {
    CharacterMoveController::SetActive(value);
    // Only the derived vectors and the body's velocity are cleared. The drag points, `dragging_`
    // and `stickDirection_` survive, which is what lets the next OnUpdate pick up input that is
    // still held.
    if (value) return;
    _direction = glm::vec3(0.0f);
    _currentMoveVector = glm::vec3(0.0f);
    if (auto* body = _rigidbody.Get()) body->SetVelocity(glm::vec3(0.0f));
}

float PlayerCharacterMoveController::CurrentSpeed() const {
    if (_playerConfig == nullptr) return 0.0f;
    return isAlarm_ ? _playerConfig->GetMoveRunSpeed() : _playerConfig->GetMoveWalkingSpeed();
}

void PlayerCharacterMoveController::OnUpdate(float) {
    // Turn towards last frame's movement first, then take this frame's.
    RotateByVector();
    UpdateDirection();  // a drag or keys held while movement was off steer again at once
    _currentMoveVector = _direction * CurrentSpeed();
    _currentMoveVector.y = 0.0f;
}

void PlayerCharacterMoveController::OnBeginDrag(glm::vec2 startPosition) {
    _currentMoveVector = glm::vec3(0.0f);
    _direction = glm::vec3(0.0f);
    _startDragPosition = _currentDragPosition = startPosition;
    dragging_ = true;
}

void PlayerCharacterMoveController::OnDrag(glm::vec2 deltaPosition) {
    _currentDragPosition += deltaPosition;
    UpdateDirection();
}

// A stick or key still held takes over in the next OnUpdate, because clearing `dragging_` opens
// the second branch of UpdateDirection.
void PlayerCharacterMoveController::OnEndDrag(glm::vec2) {
    _currentMoveVector = glm::vec3(0.0f);
    _direction = glm::vec3(0.0f);
    _startDragPosition = _currentDragPosition = glm::vec2(0.0f);
    dragging_ = false;
}

void PlayerCharacterMoveController::OnStickDirection(glm::vec2 direction) {
    stickDirection_ = direction;
    UpdateDirection();
}

void PlayerCharacterMoveController::UpdateDirection() {
    // A drag outranks the stick even at zero offset, so a finger resting where it went down holds
    // him still while keys are pressed.
    if (dragging_) {
        const float aspect = swipeControls_ ? swipeControls_->GetAspect() : 1.0f;
        // With an aspect of 2, an offset of (0.1, 0.2) becomes (0.2, 0.2), giving the direction
        // (0.71, 0, 0.71).
        const glm::vec2 offset = (_currentDragPosition - _startDragPosition) * glm::vec2(aspect, 1.0f);
        _direction = glm::length(offset) > kMinOffset ? glm::normalize(glm::vec3(offset.x, 0.0f, offset.y))
                                                      : glm::vec3(0.0f);
        return;
    }
    // The length test keeps a centred stick away from normalize, which would divide by zero.
    _direction = glm::dot(stickDirection_, stickDirection_) > 0.0f
                     ? glm::normalize(glm::vec3(stickDirection_.x, 0.0f, stickDirection_.y))
                     : glm::vec3(0.0f);
}

}  // namespace Corvane::Pilfero::Game
