#pragma once
/// Low-poly pick-ups and traps, with the conventions of HouseParts.hpp (on y = 0, facing +Z,
/// world units).

#include "engine/core/Color.hpp"

#include <memory>

namespace engine::render {
class Mesh;
}  // namespace engine::render

namespace Corvane::Pilfero::Game::Looks {

using engine::Color;
using engine::render::Mesh;

enum class ValuableShape { Gem, Box, Bag };
enum class TrapShape { Banana, Catapult, Toilet };

/// `color` is the gem's stone, the box's wood or the bag's cloth.
std::shared_ptr<Mesh> BuildValuable(ValuableShape shape, const Color& color);
std::shared_ptr<Mesh> BuildValuable(ValuableShape shape);
std::shared_ptr<Mesh> BuildTrap(TrapShape shape);
/// A standing coin, its faces towards ±Z, centred on the origin. [Limit: radius, thickness > 0]
std::shared_ptr<Mesh> BuildCoin(float radius = 0.15f, float thickness = 0.03f,
                                const Color& color = Color{1.0f, 0.8f, 0.2f, 1.0f});

}  // namespace Corvane::Pilfero::Game::Looks
