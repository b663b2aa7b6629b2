/*
 * Draws antialiased shapes into a bitmap from signed distance functions, which are negative inside
 * a shape, zero on its edge and positive outside, in pixels. The Fill and Stroke functions wrap a
 * distance function in a lambda and hand it to FillSdf, which evaluates it at every pixel of the
 * view. Cost therefore follows the size of the view, not of the shape. A stroke is made from an
 * outline by taking the absolute distance and subtracting half the width.
 */
#include "engine/ui/Shapes.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::ui {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // The clamp keeps the nearest point on the segment; a zero-length segment acts as the point a.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Outer and inner corners alternate, starting with an outer one towards negative y. Five points
// give ten corners, 36 degrees apart. Fewer than two points are raised to two.
std::vector<glm::vec2> StarPoints(glm::vec2 center, float outer, float inner, int points) {
    points = std::max(points, 2);
    std::vector<glm::vec2> result;
    result.reserve(static_cast<std::size_t>(points) * 2u);
    for (int i = 0; i < points * 2; ++i) {
        const float angle = -std::numbers::pi_v<float> / 2.0f +
                            static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        result.push_back(center + glm::vec2(std::cos(angle), std::sin(angle)) * r);
    }
    return result;
}

}  // namespace

float SdfCircle(glm::vec2 p, glm::vec2 center, float radius) {
    return glm::length(p - center) - radius;
}

float SdfRoundedBox(glm::vec2 p, glm::vec2 center, glm::vec2 halfSize, float radius) {
    // Capped at the shorter half side, so an oversized radius gives fully rounded ends.
    radius = std::min({radius, halfSize.x, halfSize.y});
    const glm::vec2 q = glm::abs(p - center) - halfSize + glm::vec2(radius);
    // The first term measures outside the shrunken box, the second inside it. For half size (10,
    // 5), radius 2 and a point 12 to the right of the centre, q is (4, -3) and the result 4 + 0 -
    // 2 = 2; at the centre it is -3 - 2 = -5.
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SdfCapsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    return SegmentDistance(p, a, b) - radius;
}

float SdfArc(glm::vec2 p, glm::vec2 center, float radius, float fromAngle, float toAngle, float halfWidth) {
    const glm::vec2 d = p - center;
    const float span = std::clamp(toAngle - fromAngle, 0.0f, kTwoPi);
    float along = std::atan2(d.y, d.x) - fromAngle;
    // fmod keeps the sign, so a turn is added and the remainder taken again: -4 becomes about
    // 2.28. The result lies in one turn counted from fromAngle.
    along = std::fmod(std::fmod(along, kTwoPi) + kTwoPi, kTwoPi);
    if (along <= span) return std::abs(glm::length(d) - radius) - halfWidth;
    const glm::vec2 end0 = center + glm::vec2(std::cos(fromAngle), std::sin(fromAngle)) * radius;
    const glm::vec2 end1 = center + glm::vec2(std::cos(toAngle), std::sin(toAngle)) * radius;
    // Beyond the span the nearer end point counts, which rounds off both ends.
    return std::min(glm::length(p - end0), glm::length(p - end1)) - halfWidth;
}

float SdfPolygon(glm::vec2 p, std::span<const glm::vec2> points) {
    // Too few points for an area: the huge distance leaves a fill empty.
    if (points.size() < 3) return 1e9f;
    float best = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const glm::vec2 a = points[j];
        const glm::vec2 b = points[i];
        best = std::min(best, SegmentDistance(p, a, b));
        // Even-odd test with a ray towards positive x. Comparing both ends with the same strict
        // test counts a shared corner once and skips horizontal edges, so the division never meets
        // a zero.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
            inside = !inside;
    }
    return inside ? -best : best;
}

void FillSdf(BitmapView& view, const Sdf& sdf, const Color& color) {
    for (int y = 0; y < view.Height(); ++y) {
        for (int x = 0; x < view.Width(); ++x) {
            const float coverage = std::clamp(
                0.5f - sdf({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), 0.0f, 1.0f);
            if (coverage > 0.0f) view.Blend(x, y, color, coverage);
        }
    }
}

void FillCircle(BitmapView& view, glm::vec2 center, float radius, const Color& color) {
    FillSdf(
        view, [=](glm::vec2 p) { return SdfCircle(p, center, radius); }, color);
}

void StrokeCircle(BitmapView& view, glm::vec2 center, float radius, float width, const Color& color) {
    FillSdf(
        view, [=](glm::vec2 p) { return std::abs(SdfCircle(p, center, radius)) - width * 0.5f; }, color);
}

void FillRoundedRect(BitmapView& view, glm::vec2 min, glm::vec2 max, float radius, const Color& color) {
    const glm::vec2 center = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    FillSdf(
        view, [=](glm::vec2 p) { return SdfRoundedBox(p, center, half, radius); }, color);
}

void FillPolygon(BitmapView& view, std::span<const glm::vec2> points, const Color& color) {
    FillSdf(
        view, [points](glm::vec2 p) { return SdfPolygon(p, points); }, color);
}

// The ends are round and reach half the width beyond a and b.
void StrokeLine(BitmapView& view, glm::vec2 a, glm::vec2 b, float width, const Color& color) {
    FillSdf(
        view, [=](glm::vec2 p) { return SdfCapsule(p, a, b, width * 0.5f); }, color);
}

void FillStar(BitmapView& view, glm::vec2 center, float outerRadius, float innerRadius, int points,
              const Color& color) {
    const std::vector<glm::vec2> star = StarPoints(center, outerRadius, innerRadius, points);
    FillPolygon(view, star, color);
}

void StrokeStar(BitmapView& view, glm::vec2 center, float outerRadius, float innerRadius, int points,
                float width, const Color& color) {
    const std::vector<glm::vec2> star = StarPoints(center, outerRadius, innerRadius, points);
    FillSdf(
        view, [&star, width](glm::vec2 p) { return std::abs(SdfPolygon(p, star)) - width * 0.5f; }, color);
}

}  // namespace engine::ui
