/*
 * Registers readable names for the six layers numbered 8 to 13; Default, layer 0, gets no name
 * here. A new layer in GameLayers needs its own line.
 */
#include "project/game/GameLayers.hpp"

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
}

}  // namespace Corvane::Project
