#pragma once
// Shared pieces of the procedural builders (internal).

#include "engine/render/procedural/MeshBuilder.hpp"
#include "game/looks/Furniture.hpp"

#include <glm/mat4x4.hpp>

namespace Corvane::Pilfero::Game::Looks::detail {

using engine::render::MeshBuilder;

/// Adds a toilet placed by `placement` (leaves the builder's transform reset).
void AddToilet(MeshBuilder& builder, const ToiletShape& shape, const glm::mat4& placement);

}  // namespace Corvane::Pilfero::Game::Looks::detail
