#pragma once
// Centre of mass and inertia of a body made of several parts, the mass spread by volume.

#include "BulletMath.hpp"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <span>

namespace engine::detail {

struct MassPart {
    const btCollisionShape* shape = nullptr;
    Pose pose;  // in the body's object frame
    float volume = 0.0f;
};

struct MassProperties {
    glm::vec3 centerOfMass{0.0f};  // in the body's object frame
    btVector3 inertia{0, 0, 0};    // principal moments about the centre of mass (off-axis terms dropped)
};

/// With no parts, or parts without volume, the mass sits at the origin as a 1-unit ball.
MassProperties ComputeMassProperties(std::span<const MassPart> parts, float mass);

}  // namespace engine::detail
