/*
 * Stores a radius and builds from it, under a scale, a Bullet sphere with its volume.
 */
#include "engine/physics/SphereCollider.hpp"

#include "BuiltShape.hpp"
#include "ShapeChecks.hpp"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

detail::BuiltShape SphereCollider::BuildShape(const glm::vec3& scale) const {
    // A sphere cannot stretch per axis, so the largest scale component wins: 0.5 under (1, 3, 2)
    // gives 1.5. A zero scale ends at the minimum.
    const float radius = std::max(detail::CheckedLength(_radius, *this, "SphereCollider", "_radius") *
                                      std::max({scale.x, scale.y, scale.z}),
                                  detail::kMinShapeLength);
    detail::BuiltShape built;
    built.shape = std::make_unique<btSphereShape>(radius);
    built.volume = 4.0f / 3.0f * glm::pi<float>() * radius * radius * radius;
    return built;
}

}  // namespace engine
