/*
 * Turns collider contacts into one arrival and one departure per component. Each contact is looked
 * up once for every name in _types, and the component found gets an entry with a contact count;
 * the entry goes when the count falls to zero. Events for a single component come before the one
 * for the whole zone, and both are raised after the list has changed, so handlers see the new
 * contents.
 */
#include "game/items/BaseInteractiveZone.hpp"

#include "engine/log/Log.hpp"
#include "game/enemies/EnemyCharacterController.hpp"
#include "game/player/PlayerCharacterController.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace Corvane::Pilfero::Game {

namespace {

using Lookup = engine::Component* (*)(engine::GameObject&);

template <class T>
engine::Component* FindInParent(engine::GameObject& object) {
    return object.GetComponentInParent<T>(true);
}

// A kind named in _types needs a row here to be detectable, since both the check in OnCreate and
// the contact lookups go through this table.
constexpr std::array<std::pair<std::string_view, Lookup>, 3> kKinds{{
    {"PlayerCharacterController", &FindInParent<PlayerCharacterController>},
    {"EnemyCharacterController", &FindInParent<EnemyCharacterController>},
    {"BaseCharacterController", &FindInParent<BaseCharacterController>},
}};

Lookup LookupOf(std::string_view type) {
    for (const auto& [name, lookup] : kKinds)
        if (name == type) return lookup;
    return nullptr;
}

}  // namespace

bool BaseInteractiveZone::IsKnownType(std::string_view type) {
    return LookupOf(type) != nullptr;
}

// An unknown name is only reported. It stays in _types, and its lookup yields nullptr on each
// contact, so the loops pass over it.
void BaseInteractiveZone::OnCreate() {
    for (const std::string& type : _types)
        if (!IsKnownType(type))
            engine::log::Error("BaseInteractiveZone", "OnCreate",
                               "{}: _types names '{}', which is no kind of component it can detect; ignored",
                               GetGameObject().Name(), type);
}

void BaseInteractiveZone::Initialize() {
    onDetectComponent.Clear();
    Restart(false);
}

// The contact counts go too, so an exit that arrives later for a forgotten component finds no
// entry and raises nothing.
void BaseInteractiveZone::Restart(bool) {
    _components.clear();
}

void BaseInteractiveZone::SetActive(bool value) {
    engine::GameObject* object = _gameObject ? _gameObject.Get() : &GetGameObject();
    object->SetActive(value);
}

bool BaseInteractiveZone::Contains(const engine::Component& component) const {
    return std::any_of(_components.begin(), _components.end(),
                       [&](const Inside& inside) { return inside.component.Get() == &component; });
}

BaseInteractiveZone::Inside* BaseInteractiveZone::Find(const engine::Component& component) {
    for (Inside& inside : _components)
        if (inside.component.Get() == &component) return &inside;
    return nullptr;
}

engine::Component* BaseInteractiveZone::GetComponentInParent(engine::Collider& collider,
                                                             std::string_view type) const {
    const Lookup lookup = LookupOf(type);
    return lookup != nullptr ? lookup(collider.GetGameObject()) : nullptr;
}

void BaseInteractiveZone::OnTriggerEnter(engine::Collider& other) {
    for (const std::string& type : _types) {
        engine::Component* component = GetComponentInParent(other, type);
        if (component == nullptr) continue;
        // Two names may resolve to the same component, such as a player matched also as a
        // BaseCharacterController. One collider then counts 2 on entry and takes 2 off on exit, so
        // the counts still balance.
        if (Inside* inside = Find(*component)) {
            ++inside->contacts;
            continue;
        }
        _components.push_back({engine::Handle<engine::Component>(component), 1});
        OnDetectComponent(component, true);
        // Only the arrival that fills an empty zone reports it as occupied; a second component
        // raises just its own event.
        if (_components.size() == 1) OnDetectComponents(true);
    }
}

void BaseInteractiveZone::OnTriggerExit(engine::Collider& other) {
    for (const std::string& type : _types) {
        engine::Component* component = GetComponentInParent(other, type);
        if (component == nullptr) continue;
        Inside* inside = Find(*component);
        // With two colliders inside, the first exit leaves a count of 1 and stops here; the second
        // brings it to 0 and removes the entry.
        if (inside == nullptr || --inside->contacts > 0) continue;
        // This invalidates the inside pointer, so only component is used from here on.
        std::erase_if(_components, [&](const Inside& i) { return i.component.Get() == component; });
        OnDetectComponent(component, false);
        if (_components.empty()) OnDetectComponents(false);
    }
}

}  // namespace Corvane::Pilfero::Game
