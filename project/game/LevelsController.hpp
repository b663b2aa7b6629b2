#pragma once
// Picks and loads levels. Filled in with the level flow; for now it holds its place in the scene.

#include "engine/core/Component.hpp"

namespace Corvane::Project::Game {

class LevelsController : public engine::Component {};

namespace Dev {
class DevLevelsController : public LevelsController {};
}  // namespace Dev

}  // namespace Corvane::Project::Game
