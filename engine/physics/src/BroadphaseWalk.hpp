#pragma once
// Walks of the broad phase's two trees (moving and resting objects) with a reused node stack, so
// that queries allocate nothing once the stack has grown to the scene's depth.

#include "CollisionRules.hpp"
#include "QueryLayers.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <LinearMath/btAabbUtil2.h>

#include <cassert>

namespace engine::detail {

/// Lets every leaf through.
struct AnyLeaf {
    bool operator()(const btBroadphaseProxy& /*proxy*/) const { return true; }
};

/// Lets through the leaves that may hold a collider the query's filter accepts (see QueryLayers).
struct LeafMayHold {
    const QueryFilter& filter;
    bool operator()(const btBroadphaseProxy& proxy) const {
        assert(StoredQueryLayers(proxy) ==
                   LayersHeldBy(TagOf(static_cast<const btCollisionObject*>(proxy.m_clientObject))) &&
               "an entry's query layers are out of date");
        return MayHold(proxy, filter);
    }
};

template <class Visit, class Pass = AnyLeaf>
struct LeafVisitor final : btDbvt::ICollide {
    explicit LeafVisitor(Visit& v, Pass p = {}) : visit(v), pass(p) {}
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        if (pass(*proxy)) visit(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    Visit& visit;
    Pass pass;
};

/// Calls `visit(btCollisionObject*)` for every object whose bounds touch the box and whose leaf
/// `pass` lets through.
template <class Visit, class Pass = AnyLeaf>
void VisitBox(btDbvtBroadphase& broadphase, btNodeStack& stack, const btVector3& aabbMin,
              const btVector3& aabbMax, Visit& visit, Pass pass = {}) {
    LeafVisitor<Visit, Pass> policy(visit, pass);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    for (btDbvt& set : broadphase.m_sets)
        if (set.m_root != nullptr) set.collideTVNoStackAlloc(set.m_root, bounds, stack, policy);
}

/// Calls `visit(btCollisionObject*, const btDbvtVolume& leafBounds)` for every object whose bounds
/// touch the box and whose leaf `pass` lets through.
template <class Visit, class Pass = AnyLeaf>
void VisitBoxLeaves(btDbvtBroadphase& broadphase, btNodeStack& stack, const btVector3& aabbMin,
                    const btVector3& aabbMax, Visit& visit, Pass pass = {}) {
    struct Policy final : btDbvt::ICollide {
        Policy(Visit& v, Pass p) : visit(v), pass(p) {}
        using btDbvt::ICollide::Process;
        void Process(const btDbvtNode* leaf) override {
            const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
            if (pass(*proxy)) visit(static_cast<btCollisionObject*>(proxy->m_clientObject), leaf->volume);
        }
        Visit& visit;
        Pass pass;
    } policy(visit, pass);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    for (btDbvt& set : broadphase.m_sets)
        if (set.m_root != nullptr) set.collideTVNoStackAlloc(set.m_root, bounds, stack, policy);
}

/// The segment's slab test against a box, the one the broad-phase ray walk makes at every node.
class RaySlabs {
  public:
    RaySlabs(const btVector3& from, const btVector3& to) : from_(from) {
        const btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            inverse_[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
            signs_[i] = inverse_[i] < 0 ? 1u : 0u;
        }
        lambdaMax_ = dir.dot(to - from);
    }
    const btVector3& Inverse() const { return inverse_; }
    unsigned int* Signs() { return signs_; }
    btScalar LambdaMax() const { return lambdaMax_; }
    bool Cross(const btVector3& boundsMin, const btVector3& boundsMax) const {
        const btVector3 bounds[2] = {boundsMin, boundsMax};
        btScalar tmin = 1, lambdaMin = 0;
        return btRayAabb2(from_, inverse_, signs_, bounds, tmin, lambdaMin, lambdaMax_);
    }

  private:
    btVector3 from_;
    btVector3 inverse_;
    unsigned int signs_[3];
    btScalar lambdaMax_ = 0;
};

/// Calls `visit(btCollisionObject*)` for every object whose bounds the segment crosses.
template <class Visit, class Pass = AnyLeaf>
void VisitRay(btDbvtBroadphase& broadphase, btNodeStack& stack, const btVector3& from, const btVector3& to,
              Visit& visit, Pass pass = {}) {
    LeafVisitor<Visit, Pass> policy(visit, pass);
    RaySlabs slabs(from, to);
    const btVector3 zero(0, 0, 0);
    for (btDbvt& set : broadphase.m_sets)
        if (set.m_root != nullptr)
            set.rayTestInternal(set.m_root, from, to, slabs.Inverse(), slabs.Signs(), slabs.LambdaMax(), zero,
                                zero, stack, policy);
}

}  // namespace engine::detail
