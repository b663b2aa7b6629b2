#pragma once
// Walks of the broad phase's two trees (moving and resting objects) with a reused node stack, so
// that queries allocate nothing once the stack has grown to the scene's depth.

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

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

/// Calls `visit(btCollisionObject*)` for every object whose bounds the segment crosses.
template <class Visit>
void VisitRay(btDbvtBroadphase& broadphase, btNodeStack& stack, const btVector3& from, const btVector3& to,
              Visit& visit) {
    LeafVisitor<Visit> policy(visit);
    const btVector3 dir = (to - from).normalized();
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
        signs[i] = inverse[i] < 0 ? 1u : 0u;
    }
    const btScalar lambdaMax = dir.dot(to - from);
    const btVector3 zero(0, 0, 0);
    for (btDbvt& set : broadphase.m_sets)
        if (set.m_root != nullptr)
            set.rayTestInternal(set.m_root, from, to, inverse, signs, lambdaMax, zero, zero, stack, policy);
}

}  // namespace engine::detail
