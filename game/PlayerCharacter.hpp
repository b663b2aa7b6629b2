#pragma once
// The burglar and his swipe controls, and the player's stored money. They hold their places in the
// game scene until the stage world lands.

#include "engine/core/Component.hpp"

namespace Corvane::Pilfero::Game {

class PlayerCharacterController : public engine::Component {};
class UIGameSwipeControls : public engine::Component {};

/// The player's money across levels (plain object made by the game scene's container).
class PlayerMoneyController {};

}  // namespace Corvane::Pilfero::Game
