#pragma once
// The swipe area over the game view: turns a drag into the burglar's walking direction.

#include "engine/core/Component.hpp"

namespace Corvane::Pilfero::Game {

class UIGameSwipeControls : public engine::Component {};

}  // namespace Corvane::Pilfero::Game
