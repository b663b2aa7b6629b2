#pragma once
/// Small 2D value types of the canvas: an axis-aligned rectangle and an affine map between the
/// local space of an element and the screen.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <glm/common.hpp>

namespace engine::ui {

/// An axis-aligned rectangle given by its minimum corner and its size (never negative once made
/// through FromCorners).
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    static Rect FromCorners(glm::vec2 a, glm::vec2 b) {
        const glm::vec2 lo = glm::min(a, b);
        return {lo, glm::max(a, b) - lo};
    }
    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
    /// The overlap of two rectangles; zero-sized where they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b) {
        const glm::vec2 lo = glm::max(a.min, b.min);
        const glm::vec2 hi = glm::min(a.Max(), b.Max());
        return {lo, glm::max(hi - lo, glm::vec2(0.0f))};
    }
    bool operator==(const Rect&) const = default;
};

/// p' = x * p.x + y * p.y + origin.
struct Affine2 {
    glm::vec2 x{1.0f, 0.0f};
    glm::vec2 y{0.0f, 1.0f};
    glm::vec2 origin{0.0f};

    glm::vec2 Apply(glm::vec2 p) const { return x * p.x + y * p.y + origin; }
    float Determinant() const { return x.x * y.y - y.x * x.y; }
    /// The inverse map; false (and `out` untouched) when the map squashes space flat.
    bool Inverse(Affine2& out) const {
        const float det = Determinant();
        if (det > -1e-12f && det < 1e-12f) return false;
        const float inv = 1.0f / det;
        Affine2 r;
        r.x = glm::vec2(y.y, -x.y) * inv;
        r.y = glm::vec2(-y.x, x.x) * inv;
        r.origin = -(r.x * origin.x + r.y * origin.y);
        out = r;
        return true;
    }
    /// Bounds of `local` after mapping.
    Rect Bounds(const Rect& local) const {
        const glm::vec2 a = Apply(local.min);
        const glm::vec2 b = Apply({local.min.x + local.size.x, local.min.y});
        const glm::vec2 c = Apply(local.Max());
        const glm::vec2 d = Apply({local.min.x, local.min.y + local.size.y});
        const glm::vec2 lo = glm::min(glm::min(a, b), glm::min(c, d));
        const glm::vec2 hi = glm::max(glm::max(a, b), glm::max(c, d));
        return {lo, hi - lo};
    }
};

/// Clip rectangles travel as (x, y, width, height) in screen pixels, as in the draw list.
inline glm::vec4 ToClip(const Rect& r) {
    return {r.min.x, r.min.y, r.size.x, r.size.y};
}
inline Rect FromClip(const glm::vec4& c) {
    return {{c.x, c.y}, {c.z, c.w}};
}

}  // namespace engine::ui
