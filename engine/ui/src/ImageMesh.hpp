#pragma once
// Geometry of the image types, written through a MeshWriter in element units.

#include "engine/ui/Geometry.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/MeshWriter.hpp"

#include <glm/vec4.hpp>

namespace engine::ui::image_mesh {

/// `uv` is u0, v0 (top), u1, v1 (bottom) of the sprite.
void Simple(MeshWriter& writer, const Rect& rect, const glm::vec4& uv, const glm::vec4& color);
/// Nine parts; borders [pixels = units] shrink evenly when the rectangle is smaller than them.
void Sliced(MeshWriter& writer, const Rect& rect, const Sprite& sprite, const glm::vec4& color);
/// Horizontal (Left/Right origin) or vertical (Bottom/Top origin) share `amount` of the rectangle.
void Linear(MeshWriter& writer, const Rect& rect, const glm::vec4& uv, const glm::vec4& color, float amount,
            FillMethod method, FillOrigin origin);
/// A fan from the centre over `amount` of a full turn, starting at the middle of the origin edge.
/// Angles are measured on the rectangle squashed to a square, so 1/8 reaches a corner.
void Radial(MeshWriter& writer, const Rect& rect, const glm::vec4& uv, const glm::vec4& color, float amount,
            FillOrigin origin, bool clockwise);

}  // namespace engine::ui::image_mesh
