#pragma once
// A small headless stage world: physics with the game's layer rules, the character and item
// animations, the shipped templates, and characters made to measure (a burglar from his template,
// residents that record what lands on them).

#include "engine/animation/AnimationSystem.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/enemies/EnemyCharacterController.hpp"
#include "game/items/ItemAnimation.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "project/ProjectTypes.hpp"
#include "project/game/GameLayers.hpp"
#include "project/game/ragdoll/CharacterAnimation.hpp"
#include "tools/RoutinesController.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace Corvane::Pilfero::Game::Testing {

inline std::filesystem::path ShippedAssets() {
    const char* env = std::getenv("PILFERO_ASSETS");
    return env != nullptr ? std::filesystem::path(env) : std::filesystem::path("assets");
}

/// A resident that notes every item whose effect lands on it.
class RecordingResident : public EnemyCharacterController {
  public:
    using EnemyCharacterController::InvokeInteractiveItem;
    void InvokeInteractiveItem(BaseInteractiveItem* item) override { landed.push_back(item); }
    std::vector<BaseInteractiveItem*> landed;
};

class StageFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    StageFixture() {
        Project::RegisterProjectTypes(registry);
        Project::SetGameLayerCollisions(physics);
        Project::Game::AddCharacterAnimation(animation);
        AddItemAnimation(animation);
        Tools::RoutinesController::Instance();
    }

    /// An instance of the shipped template at `path` (fails the test when it does not load).
    engine::GameObject& Spawn(const std::string& path, const glm::vec3& position = glm::vec3(0.0f)) {
        engine::ContentErrors errors;
        auto tpl = assets.Load<engine::ObjectTemplate>(path, &errors);
        if (!tpl) {
            ADD_FAILURE() << path << ": " << errors.Summary();
            return world.CreateGameObject("missing " + path);
        }
        engine::GameObject& object = *tpl->Instantiate(world);
        object.GetTransform().SetPosition(position);
        return object;
    }
    /// The burglar from his template, initialised and let go at `position`.
    PlayerCharacterController& SpawnBurglar(const glm::vec3& position) {
        auto* burglar = Spawn("characters/Burglar", position).GetComponent<PlayerCharacterController>();
        EXPECT_NE(burglar, nullptr);
        burglar->Initialize();
        burglar->Restart(true);
        burglar->SetActive(true);
        return *burglar;
    }
    /// A resident's body (a kinematic capsule on the Enemy layer) with a recording controller;
    /// `limbs` adds that many trigger colliders on children, as a ragdoll's limbs would be.
    RecordingResident& SpawnResident(const glm::vec3& position, int limbs = 0) {
        engine::GameObject& object = world.CreateGameObject("Resident");
        object.SetLayer(Project::GameLayers::Enemy);
        object.GetTransform().SetPosition(position);
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetKinematic(true);
        body.SetUseGravity(false);
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0.0f, 0.9f, 0.0f});
        for (int i = 0; i < limbs; ++i) {
            engine::GameObject& limb = world.CreateGameObject("Limb", &object.GetTransform());
            limb.SetLayer(Project::GameLayers::Enemy);
            limb.GetTransform().SetLocalPosition({0.0f, 0.4f + 0.3f * static_cast<float>(i), 0.0f});
            auto& limbBody = limb.AddComponent<engine::Rigidbody>();
            limbBody.SetKinematic(true);
            auto& box = limb.AddComponent<engine::BoxCollider>();
            box.SetTrigger(true);
            box.SetSize({0.2f, 0.2f, 0.2f});
        }
        auto& resident = object.AddComponent<RecordingResident>();
        resident.Initialize();
        resident.Restart(true);
        resident.SetActive(true);
        return resident;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    /// Moves `character` to `position` and runs `frames` frames (triggers notice at the fixed steps).
    void MoveTo(engine::Component& character, const glm::vec3& position, int frames = 2) {
        character.GetTransform().SetPosition(position);
        Step(frames);
    }

    engine::TypeRegistry registry;
    engine::World world;
    engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();
    engine::AnimationSystem& animation = world.AddSystem<engine::AnimationSystem>();
    engine::AssetDatabase& assets = world.AddSystem<engine::AssetDatabase>(ShippedAssets(), registry);
};

}  // namespace Corvane::Pilfero::Game::Testing
