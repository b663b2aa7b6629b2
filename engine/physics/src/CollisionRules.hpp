#pragma once
// Which simulation objects may touch: the pair filter of the broad phase and the dispatcher that
// applies the layer matrix to every candidate pair, every step (layers may change at any time).

#include "LayerMatrix.hpp"
#include "Records.hpp"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine::detail {

const ObjectTag* TagOf(const btCollisionObject* object);
/// The layer a whole simulation object collides on: its collider's, or its body's object's.
int LayerOf(const ObjectTag& tag);
bool IsTriggerObject(const ObjectTag& tag);
/// A body's own simulation object, simulated under forces.
bool IsDynamicBody(const ObjectTag& tag);

/// Solid contacts only: triggers are found by their own pass, and at least one side must be a
/// dynamic body (static and kinematic things do not push each other).
bool ShouldMakeContacts(const ObjectTag& a, const ObjectTag& b);

class PairFilter final : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

class LayerDispatcher final : public btCollisionDispatcher {
  public:
    LayerDispatcher(btCollisionConfiguration* configuration, const LayerMatrix& layers);
    const LayerMatrix& Layers() const { return layers_; }

  private:
    const LayerMatrix& layers_;
};

}  // namespace engine::detail
