#pragma once
/// A simulated body. Its shape is made of the colliders on its object and on descendants that
/// have no Rigidbody of their own (triggers and meshes excepted: they only follow it). Its mass is
/// spread over those colliders by volume, which places the centre of mass.
///
/// A dynamic body moves under gravity, forces and contacts, and its pose is written back to its
/// transform after every fixed step; setting the transform teleports it. A kinematic body follows
/// its transform and pushes dynamic bodies without being pushed. Settings and velocities may be
/// changed before the body is in a physics world; velocities and forces then do nothing.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/physics/ForceMode.hpp"
#include "engine/physics/RigidbodyConstraints.hpp"

#include <glm/vec3.hpp>

#include <cstdint>
#include <tuple>

namespace engine {

namespace detail {
class PhysicsScene;
struct BodyState;
}  // namespace detail

class Rigidbody final : public Component {
  public:
    Rigidbody() = default;
    ~Rigidbody() override;

    /// [kg, > 0; others are logged and ignored]
    float Mass() const { return _mass; }
    void SetMass(float mass);

    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);

    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);

    /// Velocity decay of a dynamic body [1/s, >= 0]: 0 keeps velocity, larger values slow it.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float angularDrag);

    RigidbodyConstraints Constraints() const { return static_cast<RigidbodyConstraints>(_constraints); }
    void SetConstraints(RigidbodyConstraints constraints);

    /// Velocity of the centre of mass [world units / s]; zero when not in a physics world.
    glm::vec3 Velocity() const;
    /// Ignored for kinematic bodies (they take their velocity from their motion).
    void SetVelocity(const glm::vec3& velocity);
    /// [rad / s, world axes]
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& angularVelocity);
    /// Stops linear and angular motion.
    void ZeroVelocity();

    /// Pushes the centre of mass (see ForceMode for units). Ignored for kinematic bodies.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Turns the body about its centre of mass (world axes).
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    /// The centre of mass in world space (the object's position when not in a physics world).
    glm::vec3 WorldCenterOfMass() const;
    bool IsSleeping() const;
    void WakeUp();
    bool IsInPhysicsWorld() const;

    /// `_constraints` holds RigidbodyConstraints bits.
    static constexpr auto Fields() {
        return std::make_tuple(
            Field("_mass", &Rigidbody::_mass), Field("_drag", &Rigidbody::_drag),
            Field("_angularDrag", &Rigidbody::_angularDrag), Field("_useGravity", &Rigidbody::_useGravity),
            Field("_isKinematic", &Rigidbody::_isKinematic), Field("_constraints", &Rigidbody::_constraints));
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class detail::PhysicsScene;

    void SettingsChanged();

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    std::uint32_t _constraints = 0;

    detail::BodyState* state_ = nullptr;  // owned by the physics scene while registered or parked
    bool reportedMissingWorld_ = false;
};

}  // namespace engine
