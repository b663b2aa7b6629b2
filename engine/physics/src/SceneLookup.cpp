/*
 * Resolves a component to the physics scene of its world, giving null when that world has no
 * PhysicsWorld, so callers must check the result.
 */
#include "SceneLookup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine::detail {

PhysicsScene* FindScene(const Component& component, const char* className, bool& reported) {
    if (auto* physics = component.GetWorld().GetSystem<PhysicsWorld>()) return &physics->Scene();
    // The flag is set but never cleared here.
    if (!reported) {
        log::Error(className, "OnEnable",
                   "{}: the world has no PhysicsWorld; add one before physical objects",
                   component.GetGameObject().Name());
        reported = true;
    }
    return nullptr;
}

}  // namespace engine::detail
