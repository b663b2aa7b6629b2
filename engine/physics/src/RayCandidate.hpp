#pragma once
// One broad-phase object gathered for a RayRegion: the object and the bounds its broad-phase leaf
// had when gathered, which the region's rays test first, as the broad-phase walk tests the leaf.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <LinearMath/btVector3.h>

namespace engine::detail {

struct RayCandidate {
    btCollisionObject* object = nullptr;
    btVector3 boundsMin{0, 0, 0};
    btVector3 boundsMax{0, 0, 0};
};

}  // namespace engine::detail
