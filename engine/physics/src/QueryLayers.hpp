#pragma once
// The layers each broad-phase entry can answer a query on, kept on the entry itself: a query's
// walk then passes the entries of other layers (another resident's limbs, the floor under a
// search for the burglar) without reading their simulation objects and records. The pair filter
// is the scene's own, so the entry's group and mask fields, which the library's default filter
// would read, hold these bits instead.

#include "RayCallbacks.hpp"
#include "Records.hpp"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

#include <cstdint>

namespace engine::detail {

/// The layer bits of the solid colliders and of the trigger colliders a simulation object holds.
struct QueryLayers {
    std::uint32_t solid = 0;
    std::uint32_t trigger = 0;

    friend bool operator==(const QueryLayers&, const QueryLayers&) = default;
};

/// None for an untagged (switched off) object.
QueryLayers LayersHeldBy(const ObjectTag* tag);
void StoreQueryLayers(btBroadphaseProxy& proxy, QueryLayers layers);
/// Inline: every leaf a query's walk reaches asks it.
inline QueryLayers StoredQueryLayers(const btBroadphaseProxy& proxy) {
    return {static_cast<std::uint32_t>(proxy.m_collisionFilterGroup),
            static_cast<std::uint32_t>(proxy.m_collisionFilterMask)};
}

/// The layers of `held` on which a collider could pass `filter`.
inline std::uint32_t LayersSought(QueryLayers held, const QueryFilter& filter) {
    const std::uint32_t triggers = filter.triggers == TriggerInteraction::Ignore ? 0u : held.trigger;
    return filter.layerMask & (held.solid | triggers);
}

/// False only when no collider of the entry's object can pass `filter`; the exact test follows.
inline bool MayHold(const btBroadphaseProxy& proxy, const QueryFilter& filter) {
    return LayersSought(StoredQueryLayers(proxy), filter) != 0;
}

}  // namespace engine::detail
