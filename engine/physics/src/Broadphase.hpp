#pragma once
// The physics scene's broad phase: the simulation library's pair of bounding-volume trees, except
// that a leaf that moves out of its padded bounds looks for new pairs in both trees only when it
// could find one that the pair filter keeps. A figure's animated limbs move every frame, and most
// of them (triggers, or kinematic bodies with no dynamic body near) would search for nothing.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine::detail {

class PhysicsScene;

class Broadphase final : public btDbvtBroadphase {
  public:
    /// `scene.MayFindPairs` tells whether a moving leaf could make a pair the filter keeps.
    explicit Broadphase(PhysicsScene& scene) : scene_(scene) {}
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;

  private:
    PhysicsScene& scene_;
};

}  // namespace engine::detail
