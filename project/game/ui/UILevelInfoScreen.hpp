#pragma once
// The "Level N" screen shown while a level loads; drawn and animated with the level flow.

#include "engine/core/Component.hpp"

namespace Corvane::Project::Game::UI {

class UILevelInfoScreen : public engine::Component {};

}  // namespace Corvane::Project::Game::UI
