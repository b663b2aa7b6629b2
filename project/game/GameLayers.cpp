#include "project/game/GameLayers.hpp"

#include "engine/physics/PhysicsWorld.hpp"
#include "extensions/LayerNames.hpp"

namespace Corvane::Project {

void NameGameLayers() {
    using Extensions::LayerNames;
    LayerNames::SetName(GameLayers::Ground, "Ground");
    LayerNames::SetName(GameLayers::Walls, "Walls");
    LayerNames::SetName(GameLayers::Player, "Player");
    LayerNames::SetName(GameLayers::Enemy, "Enemy");
    LayerNames::SetName(GameLayers::Interactive, "Interactive");
    LayerNames::SetName(GameLayers::Trigger, "Trigger");
    LayerNames::SetName(GameLayers::DeadBody, "DeadBody");
}

void SetGameLayerCollisions(engine::PhysicsWorld& physics) {
    for (int layer = 0; layer < 32; ++layer) {
        const bool house = layer == GameLayers::Default || layer == GameLayers::Ground ||
                           layer == GameLayers::Walls || layer == GameLayers::DeadBody;
        physics.SetLayerCollision(GameLayers::DeadBody, layer, house);
    }
}

}  // namespace Corvane::Project
