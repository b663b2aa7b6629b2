#pragma once
// How a physics component finds its world's physics scene.

#include "PhysicsScene.hpp"

#include "engine/core/Component.hpp"

namespace engine::detail {

/// The scene of the component's world, or nullptr after logging (once per component, via `reported`)
/// that the world has no PhysicsWorld.
PhysicsScene* FindScene(const Component& component, const char* className, bool& reported);

}  // namespace engine::detail
