#pragma once
// The burglar and his swipe controls. They hold their places in the game scene until the stage
// world lands.

#include "engine/core/Component.hpp"

namespace Corvane::Pilfero::Game {

class PlayerCharacterController : public engine::Component {};
class UIGameSwipeControls : public engine::Component {};

}  // namespace Corvane::Pilfero::Game
