#pragma once
// Shared pieces of the procedural builders (internal).

#include "engine/render/procedural/Furniture.hpp"
#include "engine/render/procedural/MeshBuilder.hpp"

#include <glm/mat4x4.hpp>

namespace engine::render::detail {

/// Adds a toilet placed by `placement` (leaves the builder's transform reset).
void AddToilet(MeshBuilder& builder, const ToiletShape& shape, const glm::mat4& placement);

}  // namespace engine::render::detail
