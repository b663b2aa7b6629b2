/*
 * Decides which simulation objects may make contacts, in two stages that both read the ObjectTag
 * kept in an object's user pointer. PairFilter judges a pair when the broad phase finds it, by
 * trigger, body and motion type. LayerNearCallback then tests the layer matrix whenever a kept
 * pair is dispatched. Layers are left out of the first stage because a pair rejected there would
 * not be offered again just because its layers changed.
 */
#include "CollisionRules.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::detail {

namespace {

// The dispatcher owns the algorithm's memory, so the destructor is called by hand and the storage
// handed back instead of using delete. The null pointer lets the default near callback create a
// new algorithm if the layers touch again.
void DropAlgorithm(btBroadphasePair& pair, btCollisionDispatcher& dispatcher) {
    if (pair.m_algorithm == nullptr) return;
    pair.m_algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
    pair.m_algorithm = nullptr;
}

// Pairs whose layers do not touch lose their contacts at once, so a layer switch takes effect
// on the next step.
void LayerNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                       const btDispatcherInfo& info) {
    // The cast holds because LayerDispatcher's constructor installs this callback on itself.
    const auto& self = static_cast<const LayerDispatcher&>(dispatcher);
    const ObjectTag* a = TagOf(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject));
    const ObjectTag* b = TagOf(static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    // A parked body has its user pointer cleared, so it arrives here without a tag and makes no
    // contacts.
    if (a == nullptr || b == nullptr || !self.Layers().Collide(LayerOf(*a), LayerOf(*b))) {
        DropAlgorithm(pair, dispatcher);
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

bool IsDynamicBody(const ObjectTag& tag) {
    return tag.collider == nullptr && tag.body != nullptr && tag.body->dynamic;
}

const ObjectTag* TagOf(const btCollisionObject* object) {
    return object != nullptr ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
}

int LayerOf(const ObjectTag& tag) {
    if (tag.collider != nullptr) return tag.collider->collider.GetGameObject().Layer();
    return tag.body != nullptr ? tag.body->rigidbody.GetGameObject().Layer() : 0;
}

bool IsTriggerObject(const ObjectTag& tag) {
    return tag.collider != nullptr && tag.collider->trigger;
}

bool ShouldMakeContacts(const ObjectTag& a, const ObjectTag& b) {
    if (IsTriggerObject(a) || IsTriggerObject(b)) return false;
    if (a.body != nullptr && a.body == b.body) return false;
    return IsDynamicBody(a) || IsDynamicBody(b);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const ObjectTag* a = TagOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const ObjectTag* b = TagOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    return a != nullptr && b != nullptr && ShouldMakeContacts(*a, *b);
}

LayerDispatcher::LayerDispatcher(btCollisionConfiguration* configuration, const LayerMatrix& layers)
    : btCollisionDispatcher(configuration), layers_(layers) {
    setNearCallback(&LayerNearCallback);
}

}  // namespace engine::detail
