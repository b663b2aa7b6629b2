#pragma once
// Keeps its transform on a target's world pose, every frame (a scene aid: the target is set in the
// editor). Either transform missing: nothing happens.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Transform.hpp"

namespace Corvane::Tools {

class PointFollower : public engine::Component {
  public:
    engine::Handle<engine::Transform> _transform;
    engine::Handle<engine::Transform> _targetTransform;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("_transform", &PointFollower::_transform),
                               Field("_targetTransform", &PointFollower::_targetTransform));
    }

  protected:
    void OnUpdate(float deltaTime) override;
};

/// Puts `follower` at the world position and rotation of `target`; either missing: nothing.
void CopyWorldPose(const engine::Transform* target, engine::Transform* follower);

}  // namespace Corvane::Tools
