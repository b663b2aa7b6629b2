#pragma once
/// The ground around the houses: one wide flat slab under every stage, drawn with the outside
/// ground material so that the colour themes tint it.

#include <memory>

namespace engine::render {
class Mesh;
}

namespace Corvane::Pilfero::Game::Looks {

/// A square slab `size` wide, its top at y = 0. [Limit: size > 0]
std::shared_ptr<engine::render::Mesh> BuildGroundSlab(float size);

}  // namespace Corvane::Pilfero::Game::Looks
