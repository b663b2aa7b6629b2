/*
 * Fans each call out to the head, arms, mid spine, pelvis and legs. Single parts are reset
 * directly, while arms and legs pass the call on to their own parts. Any child may be absent and
 * is then skipped.
 */
#include "project/game/ragdoll/RagdollBodyItem.hpp"

namespace Corvane::Project::Game {

// Shared by Initialize and Restart. The three handles have the same type, which lets one loop
// cover them.
void RagdollBodyItem::RestartTrunk() {
    for (auto* part : {_headItem.Get(), _pelvisItem.Get(), _spineMidItem.Get()})
        if (part != nullptr) part->Restart(false);
}

void RagdollBodyItem::Initialize() {
    RestartTrunk();
    for (auto* arm : {_leftArm.Get(), _rightArm.Get()})
        if (arm != nullptr) arm->Initialize();
    for (auto* leg : {_leftLeg.Get(), _rightLeg.Get()})
        if (leg != nullptr) leg->Initialize();
}

void RagdollBodyItem::Restart(bool full) {
    // A partial restart leaves the limbs as they are; RagdollBodyController resets its root by
    // itself and calls this only with true.
    if (!full) return;
    RestartTrunk();
    for (auto* arm : {_leftArm.Get(), _rightArm.Get()})
        if (arm != nullptr) arm->Restart(true);
    for (auto* leg : {_leftLeg.Get(), _rightLeg.Get()})
        if (leg != nullptr) leg->Restart(true);
}

// Written out child by child because field order mixes three item types, which one loop over
// pointers could not hold.
void RagdollBodyItem::SetActive(bool value) {
    if (auto* head = _headItem.Get()) head->SetActive(value);
    if (auto* arm = _leftArm.Get()) arm->SetActive(value);
    if (auto* arm = _rightArm.Get()) arm->SetActive(value);
    if (auto* spine = _spineMidItem.Get()) spine->SetActive(value);
    if (auto* pelvis = _pelvisItem.Get()) pelvis->SetActive(value);
    if (auto* leg = _leftLeg.Get()) leg->SetActive(value);
    if (auto* leg = _rightLeg.Get()) leg->SetActive(value);
}

// The force is not divided: each child gets the same vector. A complete figure has 3 single parts,
// 2 arms of 2 and 2 legs of 3, so 13 parts are pushed, or 11 without feet, and the total push
// grows with that count.
void RagdollBodyItem::AddForce(const glm::vec3& force, engine::ForceMode mode) {
    if (auto* head = _headItem.Get()) head->AddForce(force, mode);
    if (auto* arm = _leftArm.Get()) arm->AddForce(force, mode);
    if (auto* arm = _rightArm.Get()) arm->AddForce(force, mode);
    if (auto* spine = _spineMidItem.Get()) spine->AddForce(force, mode);
    if (auto* pelvis = _pelvisItem.Get()) pelvis->AddForce(force, mode);
    if (auto* leg = _leftLeg.Get()) leg->AddForce(force, mode);
    if (auto* leg = _rightLeg.Get()) leg->AddForce(force, mode);
}

}  // namespace Corvane::Project::Game
