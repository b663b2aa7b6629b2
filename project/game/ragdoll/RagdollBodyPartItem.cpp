/*
 * Switches one limb between riding its animation and being simulated, working only through the
 * collider and body handles and skipping either one that is unset.
 */
#include "project/game/ragdoll/RagdollBodyPartItem.hpp"

namespace Corvane::Project::Game {

void RagdollBodyPartItem::Initialize() {
    Restart(false);
}

void RagdollBodyPartItem::Restart(bool full) {
    (void)full;
    // Only the velocity is cleared; the kinematic, gravity and trigger settings stay as SetActive
    // last left them.
    if (auto* body = _rigidbody.Get()) body->ZeroVelocity();
}

void RagdollBodyPartItem::SetActive(bool value) {
    if (auto* collider = _collider.Get()) collider->SetTrigger(!value);
    if (auto* body = _rigidbody.Get()) {
        body->SetKinematic(!value);
        body->SetUseGravity(value);
    }
}

void RagdollBodyPartItem::AddForce(const glm::vec3& force, engine::ForceMode mode) {
    if (auto* body = _rigidbody.Get()) body->AddForce(force, mode);
}

}  // namespace Corvane::Project::Game
