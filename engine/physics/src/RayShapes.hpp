#pragma once
// Exact ray tests against the convex shapes colliders build (boxes, spheres, Y capsules). They are
// far cheaper than iterative convex casts and give exact points and normals.

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

namespace engine::detail {

enum class RayShapeResult { Hit, Miss, Unsupported };

/// Tests the segment from `from` to `to` against `shape` placed at `transform`. On a hit, `fraction`
/// (0..1 along the segment) and the unit world `normal` are set. A segment that starts inside the
/// shape misses it. Shapes other than boxes, spheres and capsules answer Unsupported.
RayShapeResult RayHitsShape(const btCollisionShape& shape, const btTransform& transform,
                            const btVector3& from, const btVector3& to, btScalar& fraction,
                            btVector3& normal);

}  // namespace engine::detail
