#pragma once
// The simulation objects that hold a collider on each layer, gathered with the entries' query
// layers. A query on layers that few objects hold (the burglar's, searched for by every resident)
// looks at those objects' bounds directly instead of walking the broad phase's trees through
// everything near it.

#include "QueryLayers.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <LinearMath/btAabbUtil2.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

class LayerHolders {
  public:
    /// Forgets every object, keeping the lists' room.
    void Clear() {
        for (auto& list : byLayer_) list.clear();
    }
    /// `object` is in the broad phase and its entry holds `layers`.
    void Add(btCollisionObject& object, QueryLayers layers) {
        for (std::uint32_t bits = layers.solid | layers.trigger; bits != 0; bits &= bits - 1)
            byLayer_[static_cast<std::size_t>(std::countr_zero(bits))].push_back(&object);
    }

    /// At most how many objects a visit for `filter` looks at.
    std::size_t CountFor(const QueryFilter& filter) const {
        std::size_t count = 0;
        for (std::uint32_t bits = filter.layerMask; bits != 0; bits &= bits - 1)
            count += byLayer_[static_cast<std::size_t>(std::countr_zero(bits))].size();
        return count;
    }

    /// Calls `visit(btCollisionObject*)` once for every object that may hold a collider `filter`
    /// accepts and whose broad-phase bounds touch the box: the objects a walk of the trees with
    /// the same filter reaches whose exact shapes can touch the box.
    template <class Visit>
    void VisitBox(const QueryFilter& filter, const btVector3& aabbMin, const btVector3& aabbMax,
                  Visit& visit) const {
        for (std::uint32_t bits = filter.layerMask; bits != 0; bits &= bits - 1) {
            const int layer = std::countr_zero(bits);
            for (btCollisionObject* object : byLayer_[static_cast<std::size_t>(layer)]) {
                const btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
                const std::uint32_t wanted = LayersSought(StoredQueryLayers(proxy), filter);
                // An object on several of the layers is visited from the lowest of them only.
                if (wanted == 0 || std::countr_zero(wanted) != layer) continue;
                if (TestAabbAgainstAabb2(proxy.m_aabbMin, proxy.m_aabbMax, aabbMin, aabbMax)) visit(object);
            }
        }
    }

  private:
    std::array<std::vector<btCollisionObject*>, 32> byLayer_;
};

}  // namespace engine::detail
