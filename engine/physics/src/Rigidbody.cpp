/*
 * Connects a Rigidbody component to the BodyState record that the physics scene keeps for it.
 * Enabling adds the body to the scene, disabling parks it, and destruction removes it. Settings
 * are stored in the component's own fields first and then applied to the record, if there is one.
 * Motion calls go straight to the simulation body and do nothing unless it is live and dynamic.
 */
#include "engine/physics/Rigidbody.hpp"

#include "PhysicsScene.hpp"
#include "SceneLookup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"

#include <cmath>

namespace engine {

namespace {

// The body's record while it takes part in the simulation (not while parked).
detail::BodyState* Live(detail::BodyState* state) {
    return state != nullptr && !state->parked ? state : nullptr;
}

// Null for a missing, parked or kinematic body, so the motion calls need just this one test.
btRigidBody* DynamicBody(detail::BodyState* state) {
    return Live(state) != nullptr && state->dynamic ? state->body.get() : nullptr;
}

bool CheckVector(const glm::vec3& v, const Rigidbody& rb, const char* method) {
    if (detail::IsFinite(v)) return true;
    log::Error("Rigidbody", method, "{}: ({}, {}, {}) is not finite; ignored", rb.GetGameObject().Name(), v.x,
               v.y, v.z);
    return false;
}

bool CheckNonNegative(float value, const Rigidbody& rb, const char* method) {
    if (std::isfinite(value) && value >= 0.0f) return true;
    log::Error("Rigidbody", method, "{}: {} must be 0 or more; ignored", rb.GetGameObject().Name(), value);
    return false;
}

}  // namespace

// The record holds a reference to this component, so it has to leave the scene before the
// component is gone.
Rigidbody::~Rigidbody() {
    if (state_ != nullptr) state_->scene.RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    if (detail::PhysicsScene* scene = detail::FindScene(*this, "Rigidbody", reportedMissingWorld_))
        scene->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (state_ == nullptr) return;
    // A component about to be destroyed will not be switched on again, so its record is removed
    // rather than parked.
    if (IsDestroyRequested())
        state_->scene.RemoveBody(*this);
    else
        state_->scene.ParkBody(*this);  // kept for switching on again
}

bool Rigidbody::IsInPhysicsWorld() const {
    return Live(state_) != nullptr;
}

// Without a record the new value simply waits in its field. A parked body has a record, so its
// settings are applied too.
void Rigidbody::SettingsChanged() {
    if (state_ != nullptr) state_->scene.ApplyBodySettings(*state_);
}

void Rigidbody::SetMass(float mass) {
    // Zero is refused here, unlike for drag, where CheckNonNegative lets it through.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        log::Error("Rigidbody", "SetMass", "{}: mass {} must be above 0; kept {}", GetGameObject().Name(),
                   mass, _mass);
        return;
    }
    _mass = mass;
    SettingsChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (_useGravity == useGravity) return;
    _useGravity = useGravity;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    if (!CheckNonNegative(drag, *this, "SetDrag")) return;
    _drag = drag;
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (!CheckNonNegative(angularDrag, *this, "SetAngularDrag")) return;
    _angularDrag = angularDrag;
    SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = static_cast<std::uint32_t>(constraints);
    SettingsChanged();
}

glm::vec3 Rigidbody::Velocity() const {
    return Live(state_) != nullptr ? detail::ToGlm(state_->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    btRigidBody* body = DynamicBody(state_);
    // The body is tested first, so a value that is not finite is logged only when there is a
    // dynamic body to take it.
    if (body == nullptr || !CheckVector(velocity, *this, "SetVelocity")) return;
    body->setLinearVelocity(detail::ToBt(velocity));
    // A zero velocity does not wake a sleeping body.
    if (velocity != glm::vec3(0.0f)) body->activate(true);
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return Live(state_) != nullptr ? detail::ToGlm(state_->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    btRigidBody* body = DynamicBody(state_);
    if (body == nullptr || !CheckVector(angularVelocity, *this, "SetAngularVelocity")) return;
    body->setAngularVelocity(detail::ToBt(angularVelocity));
    if (angularVelocity != glm::vec3(0.0f)) body->activate(true);
}

void Rigidbody::ZeroVelocity() {
    if (btRigidBody* body = DynamicBody(state_)) {
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* body = DynamicBody(state_);
    if (body == nullptr || !CheckVector(force, *this, "AddForce")) return;
    const btVector3 f = detail::ToBt(force);
    // Force and Acceleration add to the force used by the next step, while Impulse and
    // VelocityChange alter the velocity at once.
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(f);
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // The library's force and impulse calls apply the linear factor themselves. Setting
            // the velocity bypasses that, so the factor is multiplied in here to keep locked axes
            // still.
            body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels the later division by it: with mass 2, an
            // acceleration of 3 becomes a force of 6.
            body->applyCentralForce(f * _mass);
            break;
    }
    body->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* body = DynamicBody(state_);
    if (body == nullptr || !CheckVector(torque, *this, "AddTorque")) return;
    const btVector3 t = detail::ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            body->applyTorque(t);
            break;
        case ForceMode::Impulse:
            body->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
            break;
        case ForceMode::Acceleration: {
            // Scaled by the inertia, so every body turns alike.
            const btMatrix3x3& inverseInertia = body->getInvInertiaTensorWorld();
            // An inverse inertia with a zero axis cannot be inverted, so a determinant this close
            // to zero applies no torque. With 0.5 on each diagonal entry the determinant is 0.125
            // and the inverse has 2s: a request of 3 becomes a torque of 6, which turns the body
            // at 3 again.
            if (std::abs(inverseInertia.determinant()) > 1e-12f)
                body->applyTorque(inverseInertia.inverse() * t);
            break;
        }
    }
    body->activate(true);
}

glm::vec3 Rigidbody::WorldCenterOfMass() const {
    // Falls back to the transform's position, which may differ from the centre of mass.
    if (Live(state_) == nullptr) return GetTransform().Position();
    return detail::ToGlm(state_->body->getCenterOfMassPosition());
}

bool Rigidbody::IsSleeping() const {
    // Kinematic, parked and missing bodies report false, not asleep.
    return Live(state_) != nullptr && state_->dynamic && !state_->body->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = DynamicBody(state_)) body->activate(true);
}

}  // namespace engine
