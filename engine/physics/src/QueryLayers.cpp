/*
 * Collects the layer bits of an object's colliders and writes them into its broad-phase proxy.
 */
#include "QueryLayers.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"

namespace engine::detail {

namespace {

// Reads the layer as it is now. The stored bits are a copy, so a later change of layer, trigger
// flag or parts needs them collected and stored again.
void Add(QueryLayers& layers, const ColliderState& state) {
    const std::uint32_t bit = LayerBit(state.collider.GetGameObject().Layer());
    (state.trigger ? layers.trigger : layers.solid) |= bit;
}

}  // namespace

QueryLayers LayersHeldBy(const ObjectTag* tag) {
    QueryLayers layers;
    if (tag == nullptr) return layers;
    if (tag->collider != nullptr) {
        Add(layers, *tag->collider);
    } else if (tag->body != nullptr) {
        for (const ColliderState* part : tag->body->parts) Add(layers, *part);
    }
    return layers;
}

void StoreQueryLayers(btBroadphaseProxy& proxy, QueryLayers layers) {
    proxy.m_collisionFilterGroup = static_cast<int>(layers.solid);
    proxy.m_collisionFilterMask = static_cast<int>(layers.trigger);
}

}  // namespace engine::detail
