#pragma once
// A collider's shape as built for the simulation, with everything the shape points into.

#include "engine/physics/CollisionMesh.hpp"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <memory>

namespace engine::detail {

struct BuiltShape {
    // Declared so that each member outlives the ones that point into it.
    std::shared_ptr<const CollisionMesh> mesh;  // the data `triangles` points into
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> inner;  // the unscaled mesh a scaled mesh shape wraps
    std::unique_ptr<btCollisionShape> shape;  // null when the collider has nothing to build from
    float volume = 0.0f;                      // [world units^3], weights the body's mass
    bool concave = false;                     // meshes stay out of bodies' compound shapes
};

}  // namespace engine::detail
