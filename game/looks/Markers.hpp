#pragma once
/// Markers the game lays over a house to guide the player: the arrow over a spot, a ring on the
/// floor around a spot or the exit, and the ENTER / EXIT signs painted on the floor in block
/// letters, readable from the game camera (which looks along +Z: letters run along +X and stand
/// towards +Z). Drawn with MarkerMaterial(), unlit and see-through, so the colour themes leave them as
/// they are. Conventions of HouseParts.hpp (on y = 0, world units).

#include "engine/core/Color.hpp"

#include <memory>
#include <string_view>

namespace engine::render {
class Material;
class Mesh;
}  // namespace engine::render

namespace Corvane::Pilfero::Game::Looks {

/// An arrow pointing down at the origin, its tip `0.3` above it. [Limit: length > 0.3]
std::shared_ptr<engine::render::Mesh> BuildMarkerArrow(float length = 1.2f, const engine::Color& color = {
                                                                                1.0f, 0.85f, 0.2f, 1.0f});
/// A flat ring lying on the floor. [Limit: 0 < inner < outer]
std::shared_ptr<engine::render::Mesh> BuildFloorRing(float innerRadius, float outerRadius,
                                                     const engine::Color& color);
/// `text` in block letters lying on the floor, centred on the origin, each letter `height` tall.
/// Letters other than E, N, T, R, X, I, A, S, O, P, L are left out as spaces.
std::shared_ptr<engine::render::Mesh> BuildFloorSign(std::string_view text, float height,
                                                     const engine::Color& color);

/// The shared unlit, see-through material of the markers (white: the vertex colours show as they are).
const std::shared_ptr<engine::render::Material>& MarkerMaterial();

}  // namespace Corvane::Pilfero::Game::Looks
