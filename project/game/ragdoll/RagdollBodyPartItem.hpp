#pragma once
// One limb segment of a ragdoll: its collider, its body and the joint that ties it to its parent
// segment. While the ragdoll is off the segment is a kinematic trigger that rides on the animated
// bone; once it is on, the segment collides and falls under gravity, held by its joint.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/CharacterJoint.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ForceMode.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <glm/vec3.hpp>

namespace Corvane::Project::Game {

class RagdollBodyPartItem : public engine::Component, public ILevelItemComponent {
  public:
    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::Transform> _transform;
    engine::Handle<engine::Collider> _collider;    ///< optional
    engine::Handle<engine::Rigidbody> _rigidbody;  ///< optional
    engine::Handle<engine::CharacterJoint> _characterJoint;

    static constexpr auto Fields() {
        using engine::Field;
        using P = RagdollBodyPartItem;
        return std::make_tuple(Field("_gameObject", &P::_gameObject), Field("_transform", &P::_transform),
                               Field("_collider", &P::_collider), Field("_rigidbody", &P::_rigidbody),
                               Field("_characterJoint", &P::_characterJoint));
    }

    /// Restart(false).
    void Initialize() override;
    /// Stills the body (when there is one); `full` changes nothing more for a single segment.
    void Restart(bool full) override;
    /// Off (false): trigger collider, kinematic body without gravity. On: solid, free, with gravity.
    void SetActive(bool value) override;
    /// Pushes the body, when there is one (see engine::ForceMode for the units).
    void AddForce(const glm::vec3& force, engine::ForceMode mode);
};

}  // namespace Corvane::Project::Game
