/*
 * Keeps a joint component and its record in the physics scene in step. Enabling registers it and
 * sets state_; after that a setter stores its value and has the constraint rebuilt. Without a
 * record the setters only store.
 */
#include "engine/physics/Joint.hpp"

#include "PhysicsScene.hpp"
#include "SceneLookup.hpp"

#include "engine/physics/Rigidbody.hpp"

namespace engine {

Joint::~Joint() {
    if (state_ != nullptr) state_->scene.RemoveJoint(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    SettingsChanged();
}

void Joint::SetAnchor(const glm::vec3& anchor) {
    _anchor = anchor;
    SettingsChanged();
}

void Joint::SetAxis(const glm::vec3& axis) {
    _axis = axis;
    SettingsChanged();
}

void Joint::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    SettingsChanged();
}

bool Joint::IsInPhysicsWorld() const {
    // A registered joint can be without a constraint, so having a record is not enough.
    return state_ != nullptr && state_->constraint != nullptr;
}

void Joint::OnEnable() {
    if (detail::PhysicsScene* scene = detail::FindScene(*this, "Joint", reportedMissingWorld_))
        scene->AddJoint(*this);
}

void Joint::OnDisable() {
    if (state_ != nullptr) state_->scene.RemoveJoint(*this);
}

void Joint::SettingsChanged() {
    if (state_ != nullptr) state_->scene.RebuildJoint(*this);
}

}  // namespace engine
