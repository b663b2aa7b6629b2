#pragma once
// A headless world with the stage's systems (physics with the game's layer rules, navigation over
// the colliders, the character and item animations) and an asset database over the shipped
// content, for instances of fuzzed templates.

#include "engine/animation/AnimationSystem.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/World.hpp"
#include "engine/navigation/NavigationWorld.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace Corvane::Fuzz {

class FuzzWorld {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    FuzzWorld();
    /// Instantiates `tpl` and steps `frames` frames; the instance, or nullptr when it was not built.
    engine::GameObject* Play(const engine::ObjectTemplate& tpl, int frames);
    void Step(int frames);
    engine::World& World() { return world_; }

  private:
    engine::World world_;
    engine::PhysicsWorld& physics_ = world_.AddSystem<engine::PhysicsWorld>();
    engine::NavigationWorld& navigation_ = world_.AddSystem<engine::NavigationWorld>();
    engine::AnimationSystem& animation_ = world_.AddSystem<engine::AnimationSystem>();
    engine::AssetDatabase& assets_;
};

}  // namespace Corvane::Fuzz
