/*
 * Copies an object tree within its world in two passes. CopyTree makes the objects and components
 * and records each source with its copy in a CloneMap; Clone then runs copyFields on the collected
 * pairs. Field copying waits until the map is full, so that it can also look up objects that come
 * later in the tree.
 */
#include "engine/assets/Cloning.hpp"

#include "engine/assets/TypeRegistry.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"

#include <vector>

namespace engine {

namespace {
struct Pair {
    const Component* source;
    Component* copy;
    const TypeInfo* type;
};

GameObject& CopyTree(const GameObject& source, Transform* parent, const TypeRegistry& registry, CloneMap& map,
                     std::vector<Pair>& pairs) {
    World& world = source.GetWorld();
    GameObject& copy = world.CreateGameObject(source.Name(), parent);
    copy.SetLayer(source.Layer());
    const Transform& st = source.GetTransform();
    Transform& ct = copy.GetTransform();
    ct.SetLocalPosition(st.LocalPosition());
    ct.SetLocalRotation(st.LocalRotation());
    ct.SetLocalScale(st.LocalScale());
    map[&source] = &copy;
    map[&st] = &ct;
    for (const auto& component : source.Components()) {
        // The copy got its transform from CreateGameObject, and the two are mapped above.
        if (component.get() == &st) continue;
        const TypeInfo* type = registry.FindFor(*component);
        if (type == nullptr || type->createComponent == nullptr) {
            log::Error("Cloning", "Clone", "{}: a component of an unregistered type is left out of the copy",
                       source.Name());
            continue;
        }
        Component& made = copy.AddComponent(type->createComponent());
        made.SetEnabled(component->Enabled());
        map[component.get()] = &made;
        pairs.push_back({component.get(), &made, type});
    }
    for (const Transform* child : st.Children()) CopyTree(child->GetGameObject(), &ct, registry, map, pairs);
    // Set after the components and children are made, so the subtree is complete by then.
    copy.SetActive(source.ActiveSelf());
    return copy;
}
}  // namespace

GameObject& Clone(const GameObject& source, Transform* parent, const TypeRegistry& registry) {
    World& world = source.GetWorld();
    CloneMap map;
    std::vector<Pair> pairs;
    World::ConstructionScope scope(world);
    GameObject& copy = CopyTree(source, parent, registry, map, pairs);
    // dynamic_cast to void* yields the address of the complete object, which may differ from that
    // of its Component base.
    for (const Pair& p : pairs)
        p.type->copyFields(dynamic_cast<const void*>(p.source), dynamic_cast<void*>(p.copy), map);
    return copy;
}

}  // namespace engine
