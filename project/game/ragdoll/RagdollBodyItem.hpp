#pragma once
// The whole skeleton of a ragdoll: head, arms, mid spine, pelvis and legs.

#include "project/game/ragdoll/RagdollBodyArmItem.hpp"
#include "project/game/ragdoll/RagdollBodyLegItem.hpp"
#include "project/game/ragdoll/RagdollBodyPartItem.hpp"

namespace Corvane::Project::Game {

class RagdollBodyItem : public engine::Component, public ILevelItemComponent {
  public:
    engine::Handle<RagdollBodyPartItem> _headItem;
    engine::Handle<RagdollBodyArmItem> _leftArm;
    engine::Handle<RagdollBodyArmItem> _rightArm;
    engine::Handle<RagdollBodyPartItem> _spineMidItem;
    engine::Handle<RagdollBodyPartItem> _pelvisItem;
    engine::Handle<RagdollBodyLegItem> _leftLeg;
    engine::Handle<RagdollBodyLegItem> _rightLeg;

    static constexpr auto Fields() {
        using engine::Field;
        using B = RagdollBodyItem;
        return std::make_tuple(Field("_headItem", &B::_headItem), Field("_leftArm", &B::_leftArm),
                               Field("_rightArm", &B::_rightArm), Field("_spineMidItem", &B::_spineMidItem),
                               Field("_pelvisItem", &B::_pelvisItem), Field("_leftLeg", &B::_leftLeg),
                               Field("_rightLeg", &B::_rightLeg));
    }

    /// Head, pelvis and mid spine Restart(false), then arms and legs Initialize().
    void Initialize() override;
    /// With `full`: head, pelvis and mid spine Restart(false), then arms and legs Restart(true).
    void Restart(bool full) override;
    /// Every child in field order.
    void SetActive(bool value) override;
    /// Every child in field order.
    void AddForce(const glm::vec3& force, engine::ForceMode mode);

  private:
    void RestartTrunk();
};

}  // namespace Corvane::Project::Game
