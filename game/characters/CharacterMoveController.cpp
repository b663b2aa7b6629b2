/*
 * Drives a character from one shared vector, _currentMoveVector: the fixed step hands it to the
 * body as velocity, and the frame update turns the figure towards it. Subclasses can replace
 * either half through the virtual methods.
 */
#include "game/characters/CharacterMoveController.hpp"

#include "engine/core/World.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Corvane::Pilfero::Game {

glm::vec3 TurnTowards(const glm::vec3& forward, const glm::vec3& target, float maxAngle) {
    const glm::vec3 from = glm::normalize(forward);
    const glm::vec3 to = glm::normalize(target);
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos would
    // return NaN.
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    if (angle <= maxAngle) return to;
    glm::vec3 axis = glm::cross(from, to);
    if (glm::dot(axis, axis) < 1e-12f) {
        // Straight behind: turn about the vertical, or about any axis across a vertical facing.
        axis = glm::cross(from, glm::vec3(0.0f, 1.0f, 0.0f));
        axis = glm::dot(axis, axis) < 1e-12f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    // A negative maxAngle counts as zero, so the facing never turns away from the target.
    return glm::normalize(glm::angleAxis(std::max(maxAngle, 0.0f), glm::normalize(axis)) * from);
}

void CharacterMoveController::Initialize() {
    Restart(false);
}

void CharacterMoveController::Restart(bool) {
    isAlarm_ = false;
    _currentMoveVector = glm::vec3(0.0f);
    if (auto* body = _rigidbody.Get()) body->SetVelocity(glm::vec3(0.0f));
}

void CharacterMoveController::SetActive(bool value) {
    SetEnabled(value);
}

void CharacterMoveController::SetPosition(const engine::Transform& targetTransform) {
    if (auto* transform = _transform.Get()) transform->SetPosition(targetTransform.Position());
}

void CharacterMoveController::OnUpdate(float) {
    RotateByVector();
}

void CharacterMoveController::OnFixedUpdate(float) {
    MoveByVector(_currentMoveVector);
}

void CharacterMoveController::MoveByVector(const glm::vec3& vector) {
    if (auto* body = _rigidbody.Get()) body->SetVelocity(vector);
}

void CharacterMoveController::RotateByVector() {
    RotateByVector(_currentMoveVector);
}

void CharacterMoveController::RotateByVector(const glm::vec3& vector) {
    engine::Transform* rotation = _rotationTransform.Get();
    if (rotation == nullptr) return;
    const glm::vec3 forward = rotation->Forward();
    // TurnTowards normalises its target, so a zero vector must not reach it; standing still
    // therefore keeps the last facing.
    if (glm::length(vector) <= FLT_MIN || glm::length(vector - forward) <= FLT_MIN) return;
    // At 45 rad/s and 60 frames per second a step is 0.75 rad, so a half turn (3.14 rad) takes
    // four full steps and a short fifth.
    const float step = _rotationSpeed * GetWorld().GetTime().deltaTime;
    rotation->SetForward(TurnTowards(forward, vector, step));
}

}  // namespace Corvane::Pilfero::Game
