#pragma once
/// Tweens of a transform's position and scale. Each targets the transform (for KillTarget) and is
/// linked to it, so it ends quietly when the transform's object is destroyed.

#include "engine/tween/TweenSystem.hpp"

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace engine::tween {

/// Moves the local position to `end` over `duration` seconds.
TweenHandle TweenLocalPosition(TweenSystem& tweens, Transform& transform, const glm::vec3& end,
                               float duration);
/// Moves the world position to `end` over `duration` seconds.
TweenHandle TweenPosition(TweenSystem& tweens, Transform& transform, const glm::vec3& end, float duration);
/// Scales the local scale to `end` over `duration` seconds.
TweenHandle TweenLocalScale(TweenSystem& tweens, Transform& transform, const glm::vec3& end, float duration);

}  // namespace engine::tween
