#pragma once
// Exact sphere tests against the shapes colliders build, for overlap queries.

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

namespace engine::detail {

/// True when the sphere touches `shape` placed at `shapeTransform` (boxes, spheres, Y capsules and
/// triangle meshes; other shapes are tested by their bounding box).
bool SphereTouchesShape(const btVector3& center, float radius, const btCollisionShape& shape,
                        const btTransform& shapeTransform);

}  // namespace engine::detail
