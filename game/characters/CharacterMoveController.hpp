#pragma once
// A character's movement: the velocity its body is given every fixed step and the facing of its
// figure, which turns towards the movement every frame.
//
// The facing turns by angle: `_rotationSpeed` is the arc, in radians per second, that the unit
// forward vector may sweep towards the movement (45 by default, so about a tenth of a second for
// a half turn). An exactly opposite direction turns about the vertical.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <glm/vec3.hpp>

namespace Corvane::Pilfero::Game {

class CharacterMoveController : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    static constexpr float kDefaultRotationSpeed = 45.0f;

    engine::Handle<engine::Transform> _transform;          ///< moved and placed
    engine::Handle<engine::Rigidbody> _rigidbody;          ///< given the velocity
    engine::Handle<engine::Transform> _rotationTransform;  ///< the child turned to face the movement
    float _rotationSpeed = kDefaultRotationSpeed;          ///< [rad/s, >= 0] facing turn rate

    static constexpr auto Fields() {
        using engine::Field;
        using M = CharacterMoveController;
        return std::make_tuple(Field("_transform", &M::_transform), Field("_rigidbody", &M::_rigidbody),
                               Field("_rotationTransform", &M::_rotationTransform),
                               Field("_rotationSpeed", &M::_rotationSpeed));
    }

    /// Restart(false).
    void Initialize() override;
    /// Alarm off, move vector and body velocity zero.
    void Restart(bool full) override;
    /// Enables or disables this behaviour: while off, neither the facing nor the body is driven.
    void SetActive(bool value) override;

    /// Puts `_transform` at the target's position, rotation untouched.
    void SetPosition(const engine::Transform& targetTransform);
    virtual void SetAlarmState(bool value) { isAlarm_ = value; }
    bool IsAlarm() const { return isAlarm_; }

    /// [world units/s] the velocity applied at the next fixed step.
    const glm::vec3& CurrentMoveVector() const { return _currentMoveVector; }

    engine::Transform* GetTransform() const { return _transform.Get(); }
    engine::Rigidbody* GetRigidbody() const { return _rigidbody.Get(); }
    engine::Transform* GetRotationTransform() const { return _rotationTransform.Get(); }

  protected:
    void OnUpdate(float deltaTime) override;
    void OnFixedUpdate(float fixedDeltaTime) override;

    /// The body's velocity = `vector` (all three components, so a zero vertical holds it level).
    virtual void MoveByVector(const glm::vec3& vector);
    /// Turns the facing towards the current move vector.
    virtual void RotateByVector();
    /// Turns `_rotationTransform` towards `vector` by at most `_rotationSpeed` × frame time
    /// radians, keeping it upright. Does nothing for a zero vector or one along the facing.
    virtual void RotateByVector(const glm::vec3& vector);

    bool isAlarm_ = false;
    glm::vec3 _currentMoveVector{0.0f};
};

/// The facing `forward` turned towards `target` by at most `maxAngle` radians (both directions
/// need not be of unit length; the result is). Opposite directions turn about +Y.
glm::vec3 TurnTowards(const glm::vec3& forward, const glm::vec3& target, float maxAngle);

}  // namespace Corvane::Pilfero::Game
