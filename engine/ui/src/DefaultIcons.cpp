/*
 * Registers a set of named icons with a sprite atlas builder, each with a size and a painter that
 * draws it from simple shapes. Most painters work in 128-unit grid coordinates and convert them
 * through Grid, so one design serves every icon size. Later fills cover earlier ones, so the order
 * of calls inside a painter matters. Grid is captured by value, which leaves the painters
 * independent of AddDefaultIcons' locals.
 */
#include "engine/ui/DefaultIcons.hpp"

#include "engine/ui/Shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::ui {

namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kOutline{0.15f, 0.15f, 0.2f, 1.0f};
constexpr float kPi = std::numbers::pi_v<float>;

// Shapes are designed on a 128 x 128 grid and scaled to the icon size.
struct Grid {
    // Pixels per grid unit. A 64-pixel icon has k = 0.5, so g(64, 64) is pixel position (32, 32).
    float k;
    glm::vec2 operator()(float x, float y) const { return {x * k, y * k}; }
    float operator()(float v) const { return v * k; }
};

void PaintHand(BitmapView& v, Grid g) {
    // The minimum of several signed distances is the distance to their union, so palm and fingers
    // merge into one silhouette.
    const Sdf hand = [g](glm::vec2 p) {
        float d = SdfRoundedBox(p, g(70, 86), g(26, 30), g(14));      // palm
        d = std::min(d, SdfCapsule(p, g(56, 70), g(56, 16), g(10)));  // index finger, up
        d = std::min(d, SdfCapsule(p, g(44, 92), g(30, 70), g(9)));   // thumb
        d = std::min(d, SdfCapsule(p, g(76, 66), g(76, 62), g(10)));  // folded fingers
        d = std::min(d, SdfCapsule(p, g(94, 70), g(94, 66), g(9)));
        return d;
    };
    // Subtracting 4 grid units from the distance grows the silhouette by that much. The grown
    // shape goes first, and the white fill then leaves only its rim visible as the outline.
    FillSdf(
        v, [&hand, g](glm::vec2 p) { return hand(p) - g(4); }, kOutline);
    FillSdf(v, hand, kWhite);
}

void PaintCoin(BitmapView& v, Grid g) {
    const glm::vec2 c = g(64, 64);
    // Painted from back to front: the lighter disc of radius 54 leaves an 8-unit darker rim from
    // the disc of radius 62.
    FillCircle(v, c, g(62), Color{0.78f, 0.5f, 0.08f, 1.0f});
    FillCircle(v, c, g(54), Color{1.0f, 0.8f, 0.2f, 1.0f});
    StrokeCircle(v, c, g(44), g(4), Color{0.85f, 0.6f, 0.12f, 1.0f});
    FillStar(v, c, g(30), g(13), 5, Color{0.88f, 0.62f, 0.1f, 1.0f});
}

void PaintArrow(BitmapView& v, Grid g) {
    // Starts at the tip and runs round the outline. Image y grows downwards, so y = 6 is the top;
    // the shaft spans x from 44 to 84.
    const std::array<glm::vec2, 7> arrow{g(64, 6),   g(118, 62), g(84, 62), g(84, 122),
                                         g(44, 122), g(44, 62),  g(10, 62)};
    FillPolygon(v, arrow, kWhite);
}

void PaintRestart(BitmapView& v, Grid g) {
    const glm::vec2 c = g(64, 66);
    // The arc runs from -63 to 261 degrees, a sweep of 324, which leaves a 36-degree gap near the
    // top for the arrow head.
    FillSdf(
        v, [=](glm::vec2 p) { return SdfArc(p, c, g(42), -kPi * 0.35f, kPi * 1.45f, g(9)); }, kWhite);
    // Arrow head at the arc's start, pointing along the circle.
    const float a = -kPi * 0.35f;
    const glm::vec2 tip = c + glm::vec2(std::cos(a), std::sin(a)) * g(42);
    // This is the direction in which the angle grows. The head's point is moved 28 units against
    // it, into the gap, and its base sits 6 units into the arc so that the two overlap.
    const glm::vec2 along(-std::sin(a), std::cos(a));
    const glm::vec2 out(std::cos(a), std::sin(a));
    const std::array<glm::vec2, 3> head{tip - along * g(28), tip + out * g(22) + along * g(6),
                                        tip - out * g(22) + along * g(6)};
    FillPolygon(v, head, kWhite);
}

}  // namespace

void AddDefaultIcons(SpriteAtlasBuilder& builder, int iconSize) {
    // Keeps the grid scale positive and the bitmaps bounded: a request for 0 gives 16 and 4096
    // gives 1024.
    const int s = std::clamp(iconSize, 16, 1024);
    const Grid g{static_cast<float>(s) / 128.0f};

    // The rectangle overshoots the 8 x 8 bitmap by a pixel on each side, so no softened edge falls
    // inside and the sprite is solid white.
    builder.Add("white", 8, 8, [](BitmapView& v) { FillRoundedRect(v, {-1, -1}, {9, 9}, 0, kWhite); });
    builder.Add("circle", s, s, [g](BitmapView& v) { FillCircle(v, g(64, 64), g(62), kWhite); });
    builder.Add("ring", s, s, [g](BitmapView& v) { StrokeCircle(v, g(64, 64), g(54), g(14), kWhite); });
    // The size is fixed so that the border of 22 pixels stays right. The corners end 1 + 18 = 19
    // pixels in, inside the border, so slicing stretches only straight edges and the middle.
    builder.Add(
        "rounded_rect", 64, 64,
        [](BitmapView& v) {
            FillRoundedRect(v, {1, 1}, {63, 63}, 18, kWhite);
        },
        glm::vec4(22.0f));
    builder.Add("star", s, s, [g](BitmapView& v) { FillStar(v, g(64, 68), g(62), g(26), 5, kWhite); });
    builder.Add("star_outline", s, s,
                [g](BitmapView& v) { StrokeStar(v, g(64, 68), g(56), g(23), 5, g(8), kWhite); });
    builder.Add("coin", s, s, [g](BitmapView& v) { PaintCoin(v, g); });
    builder.Add("arrow", s, s, [g](BitmapView& v) { PaintArrow(v, g); });
    builder.Add("hand", s, s, [g](BitmapView& v) { PaintHand(v, g); });
    builder.Add("check", s, s, [g](BitmapView& v) {
        FillSdf(
            v,
            [g](glm::vec2 p) {
                // Both strokes share the point (52, 96), so their rounded ends join without a
                // notch.
                return std::min(SdfCapsule(p, g(22, 66), g(52, 96), g(10)),
                                SdfCapsule(p, g(52, 96), g(106, 32), g(10)));
            },
            kWhite);
    });
    builder.Add("cross", s, s, [g](BitmapView& v) {
        FillSdf(
            v,
            [g](glm::vec2 p) {
                return std::min(SdfCapsule(p, g(28, 28), g(100, 100), g(11)),
                                SdfCapsule(p, g(100, 28), g(28, 100), g(11)));
            },
            kWhite);
    });
    builder.Add("restart", s, s, [g](BitmapView& v) { PaintRestart(v, g); });
    builder.Add("play", s, s, [g](BitmapView& v) {
        const std::array<glm::vec2, 3> tri{g(36, 18), g(108, 64), g(36, 110)};
        FillPolygon(v, tri, kWhite);
    });
    builder.Add("pause", s, s, [g](BitmapView& v) {
        // Two bars 26 units wide with a 16-unit gap, mirrored about x = 64.
        FillRoundedRect(v, g(30, 18), g(56, 110), g(6), kWhite);
        FillRoundedRect(v, g(72, 18), g(98, 110), g(6), kWhite);
    });
    builder.Add("exclamation", s, s, [g](BitmapView& v) {
        FillSdf(
            v,
            [g](glm::vec2 p) {
                return std::min(SdfCapsule(p, g(64, 16), g(64, 78), g(12)), SdfCircle(p, g(64, 106), g(12)));
            },
            kWhite);
    });
    builder.Add("question", s, s, [g](BitmapView& v) {
        FillSdf(
            v,
            [g](glm::vec2 p) {
                // The hook covers 270 degrees, from the left over the top to the bottom at (64, 44
                // + 26) = (64, 70), exactly where the stem begins.
                float d = SdfArc(p, g(64, 44), g(26), -kPi, kPi * 0.5f, g(10));
                d = std::min(d, SdfCapsule(p, g(64, 70), g(64, 80), g(10)));
                return std::min(d, SdfCircle(p, g(64, 108), g(11)));
            },
            kWhite);
    });
}

}  // namespace engine::ui
