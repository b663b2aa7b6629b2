/*
 * Drives the root collider and body of a ragdoll and passes the matching calls down to the body
 * item. Initialize comes first and ends in a root reset; SetActive then switches between the
 * animated and the physical figure. Empty handles are skipped throughout, and Initialize logs the
 * required ones.
 */
#include "project/game/ragdoll/RagdollBodyController.hpp"

#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"

#include <glm/gtc/quaternion.hpp>

namespace Corvane::Project::Game {

void RagdollBodyController::ReportMissing(const char* method, const char* field) const {
    engine::log::Warning("RagdollBodyController", method, "{}: {} is not set; that step is skipped",
                         GetGameObject().Name(), field);
}

void RagdollBodyController::Initialize() {
    if (auto* body = _bodyItem.Get())
        body->Initialize();
    else
        ReportMissing("Initialize", "_bodyItem");
    if (!_transform) ReportMissing("Initialize", "_transform");
    if (!_rigidbody) ReportMissing("Initialize", "_rigidbody");
    // False is enough here, since the body item has just reset its parts in its own Initialize.
    Restart(false);
}

void RagdollBodyController::Restart(bool full) {
    if (auto* root = _transform.Get()) {
        root->SetLocalPosition(glm::vec3(0.0f));
        root->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // Without this the root would keep its old speed and drift away from the origin it was just
    // put back to.
    if (auto* body = _rigidbody.Get()) body->ZeroVelocity();
    if (full)
        if (auto* item = _bodyItem.Get()) item->Restart(true);
}

// For true the root gets trigger on, kinematic off and gravity on; false reverses all three.
// Restart does not touch this state.
void RagdollBodyController::SetActive(bool value) {
    isActive_ = value;
    if (auto* item = _bodyItem.Get()) item->SetActive(value);
    if (auto* collider = _collider.Get()) collider->SetTrigger(value);
    if (auto* body = _rigidbody.Get()) {
        body->SetKinematic(!value);
        body->SetUseGravity(value);
    }
}

// Forces do not move a kinematic body, so the ragdoll has to be switched on first.
void RagdollBodyController::AddForce(const glm::vec3& force, engine::ForceMode mode, bool fullBody) {
    if (fullBody)
        if (auto* item = _bodyItem.Get()) item->AddForce(force, mode);
    if (auto* body = _rigidbody.Get()) body->AddForce(force, mode);
}

}  // namespace Corvane::Project::Game
