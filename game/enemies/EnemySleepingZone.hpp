#pragma once
// Marks the place in a house where a resident sleeps (a bed, a sofa). It carries nothing and does
// nothing: the sleeper's pose comes from its animation setup, and the marker only names the spot
// for whoever builds or reads the level.

#include "engine/core/Component.hpp"

namespace Corvane::Pilfero::Game {

class EnemySleepingZone final : public engine::Component {};

}  // namespace Corvane::Pilfero::Game
