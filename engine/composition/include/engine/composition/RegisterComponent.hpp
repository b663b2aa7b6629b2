#pragma once
/// Registers a component type for templates and for injection by its scene's container.

#include "engine/assets/TypeRegistry.hpp"
#include "engine/di/Container.hpp"

#include <string>

namespace engine {

template <class T>
TypeInfo& RegisterComponent(TypeRegistry& registry, std::string name = std::string(ShortTypeName<T>())) {
    TypeInfo& info = registry.Register<T>(std::move(name));
    if constexpr (di::kHasInjects<T>) {
        info.inject = [](Component& component, void* container) {
            static_cast<di::Container*>(container)->QueueForInject(static_cast<T&>(component));
        };
    }
    return info;
}

/// Registers the composition's own components.
void RegisterCompositionTypes(TypeRegistry& registry);

}  // namespace engine
