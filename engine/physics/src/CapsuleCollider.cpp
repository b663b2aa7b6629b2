/*
 * Builds an upright Bullet capsule from a radius, a total height and the scale; both setters lead
 * to a rebuild through ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.hpp"

#include "BuiltShape.hpp"
#include "ShapeChecks.hpp"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

detail::BuiltShape CapsuleCollider::BuildShape(const glm::vec3& scale) const {
    // The cross-section stays round, so the larger of the x and z scales wins: radius 0.5 at scale
    // (1, 1, 3) becomes 1.5.
    const float radius = std::max(
        detail::CheckedLength(_radius, *this, "CapsuleCollider", "_radius") * std::max(scale.x, scale.z),
        detail::kMinShapeLength);
    // Height counts the caps: height 2 with radius 0.5 leaves 1 between their centres, and a
    // height below the diameter leaves 0, a plain sphere.
    const float height = detail::CheckedLength(_height, *this, "CapsuleCollider", "_height") * scale.y;
    // The shape's own height is the distance between the caps' centres.
    const float between = std::max(0.0f, height - 2.0f * radius);
    detail::BuiltShape built;
    built.shape = std::make_unique<btCapsuleShape>(radius, between);
    built.volume = glm::pi<float>() * radius * radius * (between + 4.0f / 3.0f * radius);
    return built;
}

}  // namespace engine
