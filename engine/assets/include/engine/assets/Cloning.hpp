#pragma once
/// Copies a live object tree: every registered component is re-created with its authored fields,
/// and references between objects of the tree point at the copies. Components of types the registry
/// does not know are left out, with an error.

#include "engine/core/GameObject.hpp"

namespace engine {

class TypeRegistry;
class Transform;

/// A copy of `source` and its subtree under `parent` (nullptr: a root of the active scene), with the
/// same local pose, names, layers and active switches.
GameObject& Clone(const GameObject& source, Transform* parent, const TypeRegistry& registry);

/// Clones the object of `component` and returns the copy's matching component.
template <class T>
T& CloneComponent(const T& component, Transform* parent, const TypeRegistry& registry) {
    const GameObject& source = component.GetGameObject();
    GameObject& copy = Clone(source, parent, registry);
    // The copy keeps the component order of the original.
    const auto& originals = source.Components();
    const auto& copies = copy.Components();
    for (std::size_t i = 0, j = 0; i < originals.size() && j < copies.size(); ++i) {
        const Component& original = *originals[i];
        const Component& candidate = *copies[j];
        if (typeid(original) != typeid(candidate)) continue;  // left out of the copy
        if (originals[i].get() == &component) return static_cast<T&>(*copies[j]);
        ++j;
    }
    return *copy.GetComponent<T>();
}

}  // namespace engine
