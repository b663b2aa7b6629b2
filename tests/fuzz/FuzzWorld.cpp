/*
 * Sets up the world that fuzzed templates are played in. The constructor points the world's own
 * asset database at the shared in-memory content, then adds the game's rules to the physics,
 * navigation and animation systems; after that, Play and Step advance it in fixed frames.
 */
#include "FuzzWorld.hpp"

#include "FuzzContent.hpp"
#include "engine/navigation/ColliderNavMeshSources.hpp"
#include "game/items/ItemAnimation.hpp"
#include "project/game/GameLayers.hpp"
#include "project/game/ragdoll/CharacterAnimation.hpp"
#include "tools/RoutinesController.hpp"

namespace Corvane::Fuzz {

FuzzWorld::FuzzWorld()
    : assets_(world_.AddSystem<engine::AssetDatabase>(Content().Assets().Root(), Content().Registry())) {
    assets_.SetFileReader(Content().Reader());
    // Loads finish at the next frame whatever the reader thread does, so a run repeats exactly.
    assets_.SetCompletion(engine::AssetCompletion::NextFrame);
    engine::AddColliderNavMeshSources(navigation_);
    Project::Game::AddCharacterAnimation(animation_);
    Pilfero::Game::AddItemAnimation(animation_);
    Project::SetGameLayerCollisions(physics_);
    Tools::RoutinesController::Instance();
}

engine::GameObject* FuzzWorld::Play(const engine::ObjectTemplate& tpl, int frames) {
    engine::GameObject* instance = tpl.Instantiate(world_);
    // The frames run even when nothing was instantiated.
    Step(frames);
    return instance;
}

void FuzzWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_.Step(kFrame);
}

}  // namespace Corvane::Fuzz
