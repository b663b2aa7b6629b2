#pragma once
// The physics scene's broad phase: the simulation library's pair of bounding-volume trees, except
// that a leaf that moves out of its padded bounds looks for new pairs in both trees only when it
// could find one that the pair filter keeps. A figure's animated limbs move every frame, and most
// of them (triggers, or kinematic bodies with no dynamic body near) would search for nothing.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine::detail {

class PairSearchRule {
  public:
    /// Whether `proxy`, about to move to the bounds given, could make a pair the filter keeps
    /// with a leaf it would then overlap. `reach` is how far the broad phase pads the bounds.
    virtual bool MayFindPairs(const btBroadphaseProxy& proxy, const btVector3& aabbMin,
                              const btVector3& aabbMax, const btVector3& reach) = 0;

  protected:
    ~PairSearchRule() = default;
};

class Broadphase final : public btDbvtBroadphase {
  public:
    explicit Broadphase(PairSearchRule& rule) : rule_(rule) {}
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;

  private:
    PairSearchRule& rule_;
};

}  // namespace engine::detail
