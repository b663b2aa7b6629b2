#pragma once
// The level complete and level failed screens; drawn and animated with the level flow.

#include "engine/core/Component.hpp"

namespace Corvane::Pilfero::Game::UI {

class UILevelCompleteScreen : public engine::Component {};
class UILevelFailedScreen : public engine::Component {};

}  // namespace Corvane::Pilfero::Game::UI
