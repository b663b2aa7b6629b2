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
    LayerNames::SetName(GameLayers::Zone, "Zone");
    LayerNames::SetName(GameLayers::DeadBody, "DeadBody");
}

void SetGameLayerCollisions(engine::PhysicsWorld& physics) {
    using L = GameLayers;
    for (int volume : {L::Interactive, L::Trigger, L::Zone})
        for (int other : {L::Default, L::Ground, L::Walls, L::Interactive, L::Trigger, L::Zone})
            physics.SetLayerCollision(volume, other, false);
    // A walking resident is moved by its agent, not by forces: touching the burglar, it would shove
    // him (through a wall, on a long frame). They pass by each other instead.
    physics.SetLayerCollision(L::Player, L::Enemy, false);
    for (int layer = 0; layer < 32; ++layer) {
        const bool house =
            layer == L::Default || layer == L::Ground || layer == L::Walls || layer == L::DeadBody;
        physics.SetLayerCollision(L::DeadBody, layer, house);
    }
}

}  // namespace Corvane::Project
