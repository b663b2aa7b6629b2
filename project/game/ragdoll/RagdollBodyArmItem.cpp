/*
 * Forwards each call to the upper arm and then the forearm, skipping a part whose handle is empty.
 */
#include "project/game/ragdoll/RagdollBodyArmItem.hpp"

namespace Corvane::Project::Game {

void RagdollBodyArmItem::Initialize() {
    if (auto* arm = _arm.Get()) arm->Restart(false);
    if (auto* elbow = _elbow.Get()) elbow->Restart(false);
}

// The flag only decides whether the parts are reset; they receive false in either case.
// Restart(true) therefore does the same as Initialize.
void RagdollBodyArmItem::Restart(bool full) {
    if (!full) return;
    if (auto* arm = _arm.Get()) arm->Restart(false);
    if (auto* elbow = _elbow.Get()) elbow->Restart(false);
}

void RagdollBodyArmItem::SetActive(bool value) {
    if (auto* arm = _arm.Get()) arm->SetActive(value);
    if (auto* elbow = _elbow.Get()) elbow->SetActive(value);
}

void RagdollBodyArmItem::AddForce(const glm::vec3& force, engine::ForceMode mode) {
    if (auto* arm = _arm.Get()) arm->AddForce(force, mode);
    if (auto* elbow = _elbow.Get()) elbow->AddForce(force, mode);
}

}  // namespace Corvane::Project::Game
