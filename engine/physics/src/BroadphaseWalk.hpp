#pragma once
// Walks of the broad phase's two trees (moving and resting objects) with a reused node stack, so
// that queries allocate nothing once the stack has grown to the scene's depth.

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <LinearMath/btAabbUtil2.h>

namespace engine::detail {

template <class Visit>
struct LeafVisitor final : btDbvt::ICollide {
    explicit LeafVisitor(Visit& v) : visit(v) {}
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        visit(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    Visit& visit;
};

/// Calls `visit(btCollisionObject*)` for every object whose bounds touch the box.
template <class Visit>
void VisitBox(btDbvtBroadphase& broadphase, btNodeStack& stack, const btVector3& aabbMin,
              const btVector3& aabbMax, Visit& visit) {
    LeafVisitor<Visit> policy(visit);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    for (btDbvt& set : broadphase.m_sets)
        if (set.m_root != nullptr) set.collideTVNoStackAlloc(set.m_root, bounds, stack, policy);
}

/// Calls `visit(btCollisionObject*, const btDbvtVolume& leafBounds)` for every object whose bounds
/// touch the box.
template <class Visit>
void VisitBoxLeaves(btDbvtBroadphase& broadphase, btNodeStack& stack, const btVector3& aabbMin,
                    const btVector3& aabbMax, Visit& visit) {
    struct Policy final : btDbvt::ICollide {
        explicit Policy(Visit& v) : visit(v) {}
        using btDbvt::ICollide::Process;
        void Process(const btDbvtNode* leaf) override {
            const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
            visit(static_cast<btCollisionObject*>(proxy->m_clientObject), leaf->volume);
        }
        Visit& visit;
    } policy(visit);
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
template <class Visit>
void VisitRay(btDbvtBroadphase& broadphase, btNodeStack& stack, const btVector3& from, const btVector3& to,
              Visit& visit) {
    LeafVisitor<Visit> policy(visit);
    RaySlabs slabs(from, to);
    const btVector3 zero(0, 0, 0);
    for (btDbvt& set : broadphase.m_sets)
        if (set.m_root != nullptr)
            set.rayTestInternal(set.m_root, from, to, slabs.Inverse(), slabs.Signs(), slabs.LambdaMax(), zero,
                                zero, stack, policy);
}

}  // namespace engine::detail
