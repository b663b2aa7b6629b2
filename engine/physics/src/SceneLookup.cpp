/*
 * Asks JoinSystem for the component's PhysicsWorld and unwraps its scene; a null system gives a
 * null scene, so callers must test the result.
 */
#include "SceneLookup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SystemJoin.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine::detail {

PhysicsScene* FindScene(const Component& component, const char* className, bool& reported) {
    auto* physics = JoinSystem<PhysicsWorld>(component, className, reported);
    return physics != nullptr ? &physics->Scene() : nullptr;
}

}  // namespace engine::detail
