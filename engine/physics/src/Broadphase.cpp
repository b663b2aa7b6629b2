#include "Broadphase.hpp"

#include "PhysicsScene.hpp"

namespace engine::detail {

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
    // A moved leaf's padded bounds grow by the margin, and by its predicted motion when a
    // prediction is set.
    const btVector3 motion = (proxy->m_aabbMax - proxy->m_aabbMin) * (btScalar(0.5) * btFabs(m_prediction));
    const btVector3 reach = btVector3(gDbvtMargin, gDbvtMargin, gDbvtMargin) + motion;
    if (scene_.MayFindPairs(*proxy, aabbMin, aabbMax, reach)) {
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    // The trees are updated as ever; only the search for new pairs, which would keep none, is
    // left out (the step's clean-up still drops pairs whose bounds parted).
    const bool deferred = m_deferedcollide;
    m_deferedcollide = true;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    m_deferedcollide = deferred;
}

}  // namespace engine::detail
