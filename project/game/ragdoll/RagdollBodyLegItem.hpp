#pragma once
// A leg of a ragdoll: thigh (from the hip), shin (from the knee) and, where the figure has one, the
// foot. A leg without a foot works on its hip and knee alone.

#include "project/game/ragdoll/RagdollBodyPartItem.hpp"

namespace Corvane::Project::Game {

class RagdollBodyLegItem : public engine::Component, public ILevelItemComponent {
  public:
    engine::Handle<RagdollBodyPartItem> _hip;
    engine::Handle<RagdollBodyPartItem> _knee;
    engine::Handle<RagdollBodyPartItem> _foot;  ///< may be absent

    static constexpr auto Fields() {
        using engine::Field;
        using L = RagdollBodyLegItem;
        return std::make_tuple(Field("_hip", &L::_hip), Field("_knee", &L::_knee), Field("_foot", &L::_foot));
    }

    /// Each part Restart(false).
    void Initialize() override;
    /// With `full`, each part Restart(false); otherwise nothing.
    void Restart(bool full) override;
    /// Each part, hip, knee, foot.
    void SetActive(bool value) override;
    void AddForce(const glm::vec3& force, engine::ForceMode mode);

  private:
    template <class Call>
    void ForEachPart(Call&& call);
};

}  // namespace Corvane::Project::Game
