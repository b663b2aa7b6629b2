#pragma once
// The root of a ragdoll: the figure's main collider and body, which stand for the whole figure while
// it is animated. Switched on, the roles swap: the root collider becomes a trigger and the limbs
// take over the collisions, falling under gravity and hanging from the root body by their joints.
//
//     off: solid root collider, kinematic root body; trigger limbs on kinematic bodies
//     on:  trigger root collider, free root body with gravity; solid limbs with gravity

#include "project/game/ragdoll/RagdollBodyItem.hpp"

namespace Corvane::Project::Game {

class RagdollBodyController : public engine::Component, public ILevelItemComponent {
  public:
    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::Transform> _transform;  ///< put back at its local origin on every Restart
    engine::Handle<engine::Collider> _collider;    ///< optional
    engine::Handle<engine::Rigidbody> _rigidbody;
    engine::Handle<RagdollBodyItem> _bodyItem;

    static constexpr auto Fields() {
        using engine::Field;
        using C = RagdollBodyController;
        return std::make_tuple(Field("_gameObject", &C::_gameObject), Field("_transform", &C::_transform),
                               Field("_collider", &C::_collider), Field("_rigidbody", &C::_rigidbody),
                               Field("_bodyItem", &C::_bodyItem));
    }

    /// The body item's Initialize(), then Restart(false).
    void Initialize() override;
    /// Root back to local position zero and identity rotation, root body stilled; with `full` the
    /// body item Restart(true) as well.
    void Restart(bool full) override;
    /// IsActive = value, the body item follows; the root collider is a trigger while on (the
    /// reverse of the limbs) and the root body free with gravity while on.
    void SetActive(bool value) override;
    /// With `fullBody` every limb gets the force first; the root body always gets it.
    void AddForce(const glm::vec3& force, engine::ForceMode mode, bool fullBody);

    bool IsActive() const { return isActive_; }

  private:
    void ReportMissing(const char* method, const char* field) const;

    bool isActive_ = false;
};

}  // namespace Corvane::Project::Game
