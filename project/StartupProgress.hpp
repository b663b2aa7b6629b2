#pragma once
// How far the game has come since the process started, for the frame profile's start-up times:
// the level info screen is up (the first screen a player sees of the game scene), and a stage is
// playable (its level loaded, the stage running and the curtain lifted).

#include "engine/platform/App.hpp"

namespace engine {
class World;
}

namespace Corvane::Project {

engine::AppHooks::Progress StartupProgress(const engine::World& world);

}  // namespace Corvane::Project
