#pragma once
// A headless world with the stage world's systems (physics, navigation with the colliders as
// surface sources, animation with the character state machine) and the shipped assets, for the
// ragdoll, camera and walkable-surface tests.

#include "engine/animation/AnimationSystem.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/navigation/ColliderNavMeshSources.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/navigation/NavigationTypes.hpp"
#include "engine/navigation/NavigationWorld.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "game/items/ItemAnimation.hpp"
#include "project/ProjectTypes.hpp"
#include "project/game/GameLayers.hpp"
#include "project/game/ragdoll/CharacterAnimation.hpp"
#include "project/game/ragdoll/RagdollCameraTypes.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace Corvane::GameWorld {

inline std::filesystem::path ShippedAssets() {
    const char* env = std::getenv("PILFERO_ASSETS");
    return env != nullptr ? std::filesystem::path(env) : std::filesystem::path("assets");
}

/// Every type the shipped templates name, each once (whoever registered it first).
inline void RegisterGameWorldTypes(engine::TypeRegistry& registry) {
    Project::RegisterProjectTypes(registry);
    if (registry.Find("NavMeshSurface") == nullptr) engine::RegisterNavigationTypes(registry);
    if (registry.Find("NavMeshRuntime") == nullptr) Project::RegisterRagdollCameraTypes(registry);
}

/// Whether the agent has come to its destination, read the way the residents read it before
/// taking their next patrol point.
inline bool CheckNavMeshComeDestination(const engine::NavMeshAgent& agent) {
    if (agent.PathPending()) return false;
    if (agent.RemainingDistance() > agent.StoppingDistance()) return false;
    if (!agent.HasPath()) return true;
    return glm::dot(agent.Velocity(), agent.Velocity()) <= FLT_MIN;
}

class GameWorldFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    GameWorldFixture() {
        RegisterGameWorldTypes(registry);
        engine::AddColliderNavMeshSources(navigation);
        Project::Game::AddCharacterAnimation(animation);
        Pilfero::Game::AddItemAnimation(animation);
        Project::SetGameLayerCollisions(physics);
    }

    /// An instance of the shipped template at `path` (fails the test when it does not load).
    engine::GameObject& Spawn(const std::string& path, engine::Transform* parent = nullptr) {
        engine::ContentErrors errors;
        auto tpl = assets.Load<engine::ObjectTemplate>(path, &errors);
        if (!tpl) {
            ADD_FAILURE() << path << ": " << errors.Summary();
            return world.CreateGameObject("missing " + path);
        }
        return *tpl->Instantiate(world, parent);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    /// Steps until `done` holds (checked before each frame); the frames it took, or -1.
    int StepUntil(const std::function<bool()>& done, int maxFrames = 60 * 30) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return frame;
            world.Step(kFrame);
        }
        return done() ? maxFrames : -1;
    }

    engine::TypeRegistry registry;
    engine::World world;
    engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();
    engine::NavigationWorld& navigation = world.AddSystem<engine::NavigationWorld>();
    engine::AnimationSystem& animation = world.AddSystem<engine::AnimationSystem>();
    engine::AssetDatabase& assets = world.AddSystem<engine::AssetDatabase>(ShippedAssets(), registry);
};

}  // namespace Corvane::GameWorld
