/*
 * Copies the target's world position and rotation to the follower on each update, leaving scale
 * out; an unset or destroyed transform skips the copy.
 */
#include "tools/cameras/PointFollower.hpp"

namespace Corvane::Tools {

void CopyWorldPose(const engine::Transform* target, engine::Transform* follower) {
    if (target == nullptr || follower == nullptr) return;
    follower->SetPositionAndRotation(target->Position(), target->Rotation());
}

void PointFollower::OnUpdate(float deltaTime) {
    (void)deltaTime;
    CopyWorldPose(_targetTransform.Get(), _transform.Get());
}

}  // namespace Corvane::Tools
