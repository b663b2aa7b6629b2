#pragma once
/// How a component finds the world system it works with (physics, navigation, animation, the
/// renderer, the UI). The component asks when it is enabled. When the world has no such system the
/// first miss is logged as a warning naming the object, the component and the system, and the
/// component works without it until it asks again: at its next enable, and every frame for the
/// components that run every frame (animators and agents).
///
///     if (auto* scene = JoinSystem<RenderScene>(*this, "MeshRenderer", missingSystemReported_))
///         scene->Add(*this);

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/TypeName.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"

#include <string_view>

namespace engine {

/// The world's `System`, or nullptr after saying so once per component (`reported` remembers).
template <class System>
System* JoinSystem(const Component& component, std::string_view componentClass, bool& reported) {
    if (auto* system = component.GetWorld().GetSystem<System>()) return system;
    if (!reported) {
        log::Warning(componentClass, "OnEnable",
                     "'{}': the world has no {}; the {} works without it until one is added",
                     component.GetGameObject().Name(), ShortTypeName<System>(), componentClass);
        reported = true;
    }
    return nullptr;
}

}  // namespace engine
