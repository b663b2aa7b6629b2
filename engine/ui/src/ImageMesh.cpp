/*
 * Builds the geometry for images: one quad, a nine-part grid, a cropped quad or a fan of triangles
 * around the centre. Positions have y up while the sprite's v coordinate starts at the top, so
 * each shape flips v on the way. The partial fills crop the picture and do not squeeze it, because
 * positions and UVs come from the same fractions of the rectangle.
 */
#include "ImageMesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::ui::image_mesh {

namespace {

// UV of a point given as a fraction of the rectangle (y up), for a sprite uv rect (v0 at the top).
glm::vec2 UvAt(const glm::vec4& uv, glm::vec2 n) {
    // The y fraction runs from uv.w at the bottom to uv.y at the top: for uv (0, 0, 1, 1) the
    // point (0.25, 0.75) maps to (0.25, 0.25).
    return {uv.x + (uv.z - uv.x) * n.x, uv.w + (uv.y - uv.w) * n.y};
}

glm::vec2 StartDirection(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Left:
            return {-1.0f, 0.0f};
        case FillOrigin::Right:
            return {1.0f, 0.0f};
        case FillOrigin::Bottom:
            return {0.0f, -1.0f};
        case FillOrigin::Top:
            return {0.0f, 1.0f};
    }
    return {0.0f, 1.0f};
}

}  // namespace

void Simple(MeshWriter& writer, const Rect& rect, const glm::vec4& uv, const glm::vec4& color) {
    writer.AddQuad(rect, uv, color);
}

void Sliced(MeshWriter& writer, const Rect& rect, const Sprite& sprite, const glm::vec4& color) {
    const glm::vec4& uv = sprite.uv;
    glm::vec4 b = sprite.border;  // left, bottom, right, top
    // Borders wider than the rectangle shrink in proportion so that they meet without crossing: 30
    // and 10 in a width of 20 become 15 and 5. The test for a positive sum keeps the division from
    // dividing by zero.
    if (b.x + b.z > rect.size.x && b.x + b.z > 0.0f) {
        const float k = rect.size.x / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > rect.size.y && b.y + b.w > 0.0f) {
        const float k = rect.size.y / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    // A sprite without a size would otherwise divide by zero below.
    const glm::vec2 spriteSize = glm::max(sprite.size, glm::vec2(1.0f));
    const std::array<float, 4> xs{rect.min.x, rect.min.x + b.x, rect.Max().x - b.z, rect.Max().x};
    const std::array<float, 4> ys{rect.min.y, rect.min.y + b.y, rect.Max().y - b.w, rect.Max().y};
    const float du = uv.z - uv.x;
    const float dv = uv.w - uv.y;  // top to bottom
    // The UV cuts use the sprite's full border, not the shrunken b, so a squeezed corner still
    // shows its whole picture.
    const std::array<float, 4> us{uv.x, uv.x + du * sprite.border.x / spriteSize.x,
                                  uv.z - du * sprite.border.z / spriteSize.x, uv.z};
    const std::array<float, 4> vs{uv.w, uv.w - dv * sprite.border.y / spriteSize.y,
                                  uv.y + dv * sprite.border.w / spriteSize.y, uv.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Skips cells without area, such as the column of a zero border or a middle that the
            // borders have used up.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            // Rows run bottom to top, and the quad takes left, top, right, bottom, so the v of the
            // upper edge, vs[row + 1], comes first.
            writer.AddQuad(Rect::FromCorners({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}),
                           {us[col], vs[row + 1], us[col + 1], vs[row]}, color);
        }
    }
}

void Linear(MeshWriter& writer, const Rect& rect, const glm::vec4& uv, const glm::vec4& color, float amount,
            FillMethod method, FillOrigin origin) {
    if (amount <= 0.0f) return;
    // The visible part in both axes: a horizontal fill of 0.3 from the right has lo.x = 0.7 and
    // hi.x = 1. Origins that do not suit the method fill from the left or the bottom.
    glm::vec2 lo(0.0f), hi(1.0f);  // as fractions of the rectangle
    if (method == FillMethod::Horizontal) {
        if (origin == FillOrigin::Right)
            lo.x = 1.0f - amount;
        else
            hi.x = amount;
    } else {
        if (origin == FillOrigin::Top)
            lo.y = 1.0f - amount;
        else
            hi.y = amount;
    }
    const Rect part = Rect::FromCorners(rect.min + rect.size * lo, rect.min + rect.size * hi);
    const glm::vec2 uvLo = UvAt(uv, lo);
    const glm::vec2 uvHi = UvAt(uv, hi);
    writer.AddQuad(part, {uvLo.x, uvHi.y, uvHi.x, uvLo.y}, color);
}

void Radial(MeshWriter& writer, const Rect& rect, const glm::vec4& uv, const glm::vec4& color, float amount,
            FillOrigin origin, bool clockwise) {
    if (amount <= 0.0f) return;
    constexpr float kPi = std::numbers::pi_v<float>;
    const float end = std::min(amount, 1.0f) * 2.0f * kPi;
    const glm::vec2 start = StartDirection(origin);
    const glm::vec2 center = rect.Center();
    const glm::vec2 half = rect.size * 0.5f;

    // Point on the square [-1, 1]^2 at angle `a` from the start, turning the chosen way.
    auto squarePoint = [&](float a) {
        const float c = std::cos(a);
        // With y up a positive angle turns anticlockwise, hence the minus. From the top, a
        // clockwise quarter turn gives (1, 0), the right side.
        const float s = clockwise ? -std::sin(a) : std::sin(a);
        const glm::vec2 d(start.x * c - start.y * s, start.x * s + start.y * c);
        // Dividing by the larger component pushes the unit direction out to the square's edge:
        // (0.5, 0.866) becomes about (0.577, 1).
        return d / std::max(std::abs(d.x), std::abs(d.y));
    };
    auto vertex = [&](glm::vec2 q) {
        return writer.AddVertex(center + q * half, UvAt(uv, (q + glm::vec2(1.0f)) * 0.5f), color);
    };

    const std::uint32_t hub = vertex(glm::vec2(0.0f));
    std::uint32_t previous = vertex(squarePoint(0.0f));
    for (int corner = 0; corner < 4; ++corner) {
        // The start is the middle of a side, so the corners lie at 45, 135, 225 and 315 degrees
        // whichever origin is chosen. An amount of 0.5 ends at 180 degrees and passes two corners,
        // which gives three triangles.
        const float a = kPi * (0.25f + 0.5f * static_cast<float>(corner));
        // Stopping on equality leaves a corner that is exactly the end to the last vertex, which
        // avoids a triangle without area.
        if (a >= end) break;
        const glm::vec2 q = squarePoint(a);
        // Rounding removes trigonometric error, so the fan meets the rectangle's corners exactly.
        const std::uint32_t next = vertex({std::round(q.x), std::round(q.y)});
        writer.AddTriangle(hub, previous, next);
        previous = next;
    }
    // Closes the fan at the end angle. A full fill comes back to the start position with a vertex
    // of its own, for five triangles in all.
    const std::uint32_t last = vertex(squarePoint(end));
    writer.AddTriangle(hub, previous, last);
}

}  // namespace engine::ui::image_mesh
