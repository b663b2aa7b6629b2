/*
 * Writes a character's bool parameters to its animator. Each frame OnUpdate calls the
 * SetMoveVelocity without arguments, which picks the velocity and which a subclass may override,
 * and the other overload turns its length into locomotion flags. Without an animator the writes
 * are dropped.
 */
#include "game/characters/CharacterAnimatorController.hpp"

#include <glm/geometric.hpp>

namespace Corvane::Pilfero::Game {

void CharacterAnimatorController::Initialize() {
    Restart(false);
}

void CharacterAnimatorController::Restart(bool) {
    for (int id : {anim_bool_move, anim_bool_run, anim_bool_walk, anim_bool_danger, anim_bool_alarm,
                   anim_bool_sitting, anim_bool_sleeping, anim_bool_victory, anim_bool_defeat})
        SetBool(id, false);
}

void CharacterAnimatorController::SetActive(bool value) {
    if (auto* animator = _animator.Get()) animator->SetEnabled(value);
}

void CharacterAnimatorController::OnUpdate(float) {
    SetMoveVelocity();
}

void CharacterAnimatorController::SetMoveVelocity() {
    const auto* body = _rigidbody.Get();
    SetMoveVelocity(body != nullptr ? body->Velocity() : glm::vec3(0.0f));
}

void CharacterAnimatorController::SetMoveVelocity(const glm::vec3& currentMoveVector) {
    const float speed = glm::length(currentMoveVector);
    const bool move = speed > kMoveThreshold;
    SetBool(anim_bool_move, move);
    // The flags add up instead of excluding each other: with the default speeds, 2.0 sets move and
    // walk, and 4.0 sets move, walk and run.
    SetBool(anim_bool_walk, move && speed > _walkSpeed);
    SetBool(anim_bool_run, move && speed > _runSpeed);
}

void CharacterAnimatorController::SetBool(int id, bool value) {
    if (auto* animator = _animator.Get()) animator->SetBool(id, value);
}

}  // namespace Corvane::Pilfero::Game
