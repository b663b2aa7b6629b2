#pragma once
// An arm of a ragdoll: the upper arm and the forearm (hanging from the elbow).

#include "project/game/ragdoll/RagdollBodyPartItem.hpp"

namespace Corvane::Project::Game {

class RagdollBodyArmItem : public engine::Component, public ILevelItemComponent {
  public:
    engine::Handle<RagdollBodyPartItem> _arm;
    engine::Handle<RagdollBodyPartItem> _elbow;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("_arm", &RagdollBodyArmItem::_arm),
                               Field("_elbow", &RagdollBodyArmItem::_elbow));
    }

    /// Each part Restart(false).
    void Initialize() override;
    /// With `full`, each part Restart(false); otherwise nothing.
    void Restart(bool full) override;
    /// Each part, arm then elbow.
    void SetActive(bool value) override;
    void AddForce(const glm::vec3& force, engine::ForceMode mode);
};

}  // namespace Corvane::Project::Game
