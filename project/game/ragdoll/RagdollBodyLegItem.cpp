/*
 * Applies each operation to the hip, knee and foot through one helper that skips absent parts.
 */
#include "project/game/ragdoll/RagdollBodyLegItem.hpp"

namespace Corvane::Project::Game {

// Being defined here, the template can be used only in this source file. The call receives a
// reference, so the lambdas need no null check.
template <class Call>
void RagdollBodyLegItem::ForEachPart(Call&& call) {
    for (auto* part : {_hip.Get(), _knee.Get(), _foot.Get()})
        if (part != nullptr) call(*part);
}

void RagdollBodyLegItem::Initialize() {
    ForEachPart([](RagdollBodyPartItem& part) { part.Restart(false); });
}

void RagdollBodyLegItem::Restart(bool full) {
    // Parts get false even on a full restart, just as in Initialize.
    if (full) ForEachPart([](RagdollBodyPartItem& part) { part.Restart(false); });
}

void RagdollBodyLegItem::SetActive(bool value) {
    ForEachPart([value](RagdollBodyPartItem& part) { part.SetActive(value); });
}

void RagdollBodyLegItem::AddForce(const glm::vec3& force, engine::ForceMode mode) {
    ForEachPart([&](RagdollBodyPartItem& part) { part.AddForce(force, mode); });
}

}  // namespace Corvane::Project::Game
