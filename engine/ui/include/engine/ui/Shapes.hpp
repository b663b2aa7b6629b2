#pragma once
/// Antialiased shape painting for procedural sprites. Shapes are signed distance functions
/// (negative inside, in pixels); FillSdf paints a pixel with coverage from the distance at its
/// centre, which gives one-pixel soft edges. Coordinates as in BitmapView (y down).

#include "engine/core/Color.hpp"
#include "engine/ui/BitmapView.hpp"

#include <glm/vec2.hpp>

#include <functional>
#include <span>

namespace engine::ui {

using Sdf = std::function<float(glm::vec2)>;

float SdfCircle(glm::vec2 p, glm::vec2 center, float radius);
/// A box of `halfSize` around `center` with corners rounded by `radius`.
float SdfRoundedBox(glm::vec2 p, glm::vec2 center, glm::vec2 halfSize, float radius);
/// A segment from a to b thickened by `radius` (round caps).
float SdfCapsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
/// An arc of the circle (center, radius) between two angles [radians, 0 = +x, growing clockwise on
/// screen], `halfWidth` thick on each side, with round ends.
float SdfArc(glm::vec2 p, glm::vec2 center, float radius, float fromAngle, float toAngle, float halfWidth);
/// A closed polygon (any winding, may be concave; even-odd inside test).
float SdfPolygon(glm::vec2 p, std::span<const glm::vec2> points);

void FillSdf(BitmapView& view, const Sdf& sdf, const Color& color);
void FillCircle(BitmapView& view, glm::vec2 center, float radius, const Color& color);
void StrokeCircle(BitmapView& view, glm::vec2 center, float radius, float width, const Color& color);
void FillRoundedRect(BitmapView& view, glm::vec2 min, glm::vec2 max, float radius, const Color& color);
void FillPolygon(BitmapView& view, std::span<const glm::vec2> points, const Color& color);
void StrokeLine(BitmapView& view, glm::vec2 a, glm::vec2 b, float width, const Color& color);
/// A star with `points` tips, the first pointing up.
void FillStar(BitmapView& view, glm::vec2 center, float outerRadius, float innerRadius, int points,
              const Color& color);
/// The star's outline, `width` thick.
void StrokeStar(BitmapView& view, glm::vec2 center, float outerRadius, float innerRadius, int points,
                float width, const Color& color);

}  // namespace engine::ui
