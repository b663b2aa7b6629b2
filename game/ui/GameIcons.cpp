/*
 * Draws the game's icons in code and registers them by name in a sprite atlas. AddGameIcons gives
 * the builder one painter per sprite; most painters combine distance functions, negative inside a
 * shape, and fill them in order, later fills covering earlier ones. std::min of two distances
 * joins shapes, std::max intersects them, and negating one cuts it out. Grid scales the drawing
 * coordinates, with y growing downwards, and Tone greys the trap icons for their "_off" versions.
 * The alarm frame and the glow are computed pixel by pixel instead.
 */
#include "game/ui/GameIcons.hpp"

#include "engine/ui/Shapes.hpp"
#include "engine/ui/SpriteAtlasBuilder.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Corvane::Pilfero::Game::UI {

namespace {

using engine::Color;
using engine::ui::BitmapView;
using engine::ui::FillSdf;
using engine::ui::Sdf;
using engine::ui::SdfArc;
using engine::ui::SdfCapsule;
using engine::ui::SdfCircle;
using engine::ui::SdfRoundedBox;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kInk{0.13f, 0.13f, 0.19f, 1.0f};

// Shapes are drawn on a 128 x 128 grid scaled to the icon size.
struct Grid {
    // Pixels per grid unit: a 256-pixel icon has k = 2, so (64, 30) lands on pixel (128, 60).
    float k;
    glm::vec2 operator()(float x, float y) const { return {x * k, y * k}; }
    float operator()(float v) const { return v * k; }
};

// The greyed-out look of a used-up trap: the same drawing in dull greys.
struct Tone {
    bool off = false;
    Color operator()(const Color& c) const {
        if (!off) return c;
        // The weights give the colour's brightness, squeezed into 0.35 to 0.7: black becomes 0.35
        // and white 0.7. Blue is raised by 4 percent for a cool tint, and alpha is kept.
        const float grey = 0.35f + 0.35f * (0.3f * c.r + 0.59f * c.g + 0.11f * c.b);
        return {grey, grey, grey * 1.04f, c.a};
    }
};

// Paints `shape` with a dark outline `outline` grid units wide around it.
void Outlined(BitmapView& v, const Sdf& shape, float outline, const Color& fill) {
    // Subtracting `outline` from the distance grows the shape on all sides. The grown shape is
    // painted first and the fill then covers its middle, leaving only the rim dark. Callers scale
    // the width with Grid, since it is compared with pixel distances.
    FillSdf(
        v, [&shape, outline](glm::vec2 p) { return shape(p) - outline; }, kInk);
    FillSdf(v, shape, fill);
}

void PaintBanana(BitmapView& v, Grid g, Tone tone, bool kill) {
    const glm::vec2 c = g(64, 30);
    const float r = g(62);
    // With y downwards, angles between 0 and pi lie below the centre, so the arc hangs like a
    // smile. Its lowest point on the centre line is at y = 30 + 62 = 92.
    const Sdf body = [=](glm::vec2 p) { return SdfArc(p, c, r, kPi * 0.22f, kPi * 0.78f, g(13)); };
    Outlined(v, body, g(4), tone({1.0f, 0.84f, 0.2f, 1.0f}));
    FillSdf(
        v, [=](glm::vec2 p) { return SdfArc(p, c, r - g(6), kPi * 0.3f, kPi * 0.7f, g(3)); },
        tone({0.93f, 0.68f, 0.1f, 1.0f}));
    // The tips use the arc's own end angles, so the brown ends stay on the body; a change to the
    // angles above must be repeated here. They fall at about (112, 70) and (16, 70) on the grid.
    const glm::vec2 tipA = c + glm::vec2(std::cos(kPi * 0.22f), std::sin(kPi * 0.22f)) * r;
    const glm::vec2 tipB = c + glm::vec2(std::cos(kPi * 0.78f), std::sin(kPi * 0.78f)) * r;
    engine::ui::FillCircle(v, tipA, g(7), tone({0.42f, 0.28f, 0.1f, 1.0f}));
    engine::ui::FillCircle(v, tipB, g(7), tone({0.42f, 0.28f, 0.1f, 1.0f}));
    if (kill) {
        // The slippery kind: open peel flaps and a warning mark.
        FillSdf(
            v, [=](glm::vec2 p) { return SdfCapsule(p, g(40, 58), g(22, 40), g(7)); },
            tone({1.0f, 0.8f, 0.2f, 1.0f}));
        FillSdf(
            v, [=](glm::vec2 p) { return SdfCapsule(p, g(88, 58), g(106, 40), g(7)); },
            tone({1.0f, 0.8f, 0.2f, 1.0f}));
        engine::ui::FillCircle(v, g(100, 100), g(20), tone({0.9f, 0.2f, 0.2f, 1.0f}));
        FillSdf(
            v,
            [=](glm::vec2 p) {
                return std::min(SdfCapsule(p, g(100, 88), g(100, 102), g(4)),
                                SdfCircle(p, g(100, 111), g(4)));
            },
            kWhite);
    }
}

void PaintToilet(BitmapView& v, Grid g, Tone tone) {
    const Color porcelain = tone({0.96f, 0.97f, 1.0f, 1.0f});
    const Color shade = tone({0.7f, 0.8f, 0.92f, 1.0f});
    const Sdf tank = [=](glm::vec2 p) { return SdfRoundedBox(p, g(64, 30), g(34, 18), g(6)); };
    const Sdf bowl = [=](glm::vec2 p) {
        const float top = SdfRoundedBox(p, g(64, 62), g(42, 12), g(8));
        const float cup = SdfCircle(p, g(64, 66), g(36));
        // The second term is negative only below y = 66, so the maximum keeps just that part of
        // the circle.
        const float below = std::max(cup, g(66) - p.y);  // the lower half of the circle
        return std::min(top, below);
    };
    const Sdf base = [=](glm::vec2 p) { return SdfRoundedBox(p, g(64, 108), g(20, 12), g(4)); };
    // Painted from the bottom up: the bowl reaches down to y = 102 and covers the top of the base,
    // which starts at 96.
    Outlined(v, base, g(4), shade);
    Outlined(v, bowl, g(4), porcelain);
    Outlined(v, tank, g(4), porcelain);
    engine::ui::FillRoundedRect(v, g(40, 58), g(88, 64), g(3), shade);
    engine::ui::FillRoundedRect(v, g(78, 20), g(92, 26), g(3), shade);
}

void PaintCatapult(BitmapView& v, Grid g, Tone tone) {
    const Color wood = tone({0.66f, 0.43f, 0.21f, 1.0f});
    const Color dark = tone({0.43f, 0.27f, 0.12f, 1.0f});
    const Sdf frame = [=](glm::vec2 p) {
        float d = SdfRoundedBox(p, g(64, 104), g(50, 8), g(4));
        d = std::min(d, SdfCapsule(p, g(44, 100), g(64, 62), g(6)));
        d = std::min(d, SdfCapsule(p, g(84, 100), g(64, 62), g(6)));
        return d;
    };
    const Sdf arm = [=](glm::vec2 p) { return SdfCapsule(p, g(64, 64), g(24, 24), g(6)); };
    // The arm goes first so that the frame, whose legs meet at (64, 62), covers its lower end.
    Outlined(v, arm, g(4), wood);
    Outlined(v, frame, g(4), dark);
    engine::ui::FillCircle(v, g(22, 112), g(10), dark);
    engine::ui::FillCircle(v, g(106, 112), g(10), dark);
    Outlined(
        v, [=](glm::vec2 p) { return SdfCircle(p, g(26, 20), g(15)); }, g(4),
        tone({0.6f, 0.63f, 0.68f, 1.0f}));
}

void PaintPhone(BitmapView& v, Grid g, bool on) {
    const Sdf phone = [=](glm::vec2 p) {
        const float outer = SdfRoundedBox(p, g(64, 64), g(22, 38), g(8));
        const float inner = SdfRoundedBox(p, g(64, 60), g(14, 26), g(3));
        // Cuts the screen out of the body, so the background shows through it.
        return std::max(outer, -inner);
    };
    FillSdf(v, phone, kWhite);
    engine::ui::FillCircle(v, g(64, 94), g(4), kWhite);
    if (on) {
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec2 c = g(64, 64);
            // Each span is 0.44 pi wide and centred on its side: 0.78 pi to 1.22 pi around the
            // left, -0.22 pi to 0.22 pi around the right.
            const float from = side < 0 ? kPi * 0.78f : -kPi * 0.22f;
            FillSdf(
                v, [=](glm::vec2 p) { return SdfArc(p, c, g(36), from, from + kPi * 0.44f, g(4)); }, kWhite);
            FillSdf(
                v, [=](glm::vec2 p) { return SdfArc(p, c, g(50), from, from + kPi * 0.44f, g(4)); }, kWhite);
        }
    } else {
        FillSdf(
            v, [=](glm::vec2 p) { return SdfCapsule(p, g(26, 26), g(102, 102), g(6)); },
            Color{0.95f, 0.35f, 0.35f, 1.0f});
    }
}

void PaintClock(BitmapView& v, Grid g) {
    const glm::vec2 c = g(64, 68);
    engine::ui::StrokeCircle(v, c, g(48), g(9), kWhite);
    engine::ui::FillRoundedRect(v, g(56, 6), g(72, 16), g(3), kWhite);
    FillSdf(
        v,
        [=](glm::vec2 p) {
            // Up is negative y, so the long hand points to twelve and the short one to three.
            return std::min(SdfCapsule(p, c, c + glm::vec2(0.0f, -g(30)), g(5)),
                            SdfCapsule(p, c, c + glm::vec2(g(20), 0.0f), g(5)));
        },
        kWhite);
}

// Transparent in the middle, red towards the edges; sliced, so it frames any screen.
void PaintAlarmFrame(BitmapView& v) {
    const float w = static_cast<float>(v.Width());
    const float h = static_cast<float>(v.Height());
    for (int y = 0; y < v.Height(); ++y)
        for (int x = 0; x < v.Width(); ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // The distance to the nearest edge; taking the minimum keeps the corners from being
            // redder than the sides.
            const float edge = std::min({px, py, w - px, h - py});
            const float t = std::clamp(1.0f - edge / (w * 0.5f), 0.0f, 1.0f);
            // Squaring keeps the red close to the edges. On a 96-pixel frame the outermost pixels
            // get about 0.83 opacity, those 24.5 pixels in about 0.2, and the middle almost none.
            v.Blend(x, y, Color{1.0f, 0.12f, 0.1f, 1.0f}, t * t * 0.85f);
        }
}

void PaintGlow(BitmapView& v) {
    // The width alone gives both the centre and the radius, so the bitmap has to be square.
    // Opacity falls with the square: 0.25 halfway out, and 0 from the radius to the corners.
    const float r = static_cast<float>(v.Width()) * 0.5f;
    for (int y = 0; y < v.Height(); ++y)
        for (int x = 0; x < v.Width(); ++x) {
            const glm::vec2 d(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
            const float t = std::clamp(1.0f - glm::length(d) / r, 0.0f, 1.0f);
            v.Blend(x, y, kWhite, t * t);
        }
}

// A round speech bubble with its tail down, in `color`, with a white mark drawn by `mark`.
void PaintBubble(BitmapView& v, Grid g, const Color& color, const Sdf& mark) {
    const Sdf bubble = [=](glm::vec2 p) {
        const float round = SdfCircle(p, g(64, 56), g(48));
        // The tail's upper edge at y = 90 lies inside the circle, which ends at 104, so the two
        // join without a seam and share one outline.
        const std::array<glm::vec2, 3> tail{g(50, 90), g(78, 90), g(60, 122)};
        return std::min(round, engine::ui::SdfPolygon(p, tail));
    };
    Outlined(v, bubble, g(5), color);
    FillSdf(v, mark, kWhite);
}

// The returned function holds copies of the grid and `x`, so it can outlive this call. `x` moves
// the mark sideways, which lets one bubble carry two.
Sdf Exclamation(Grid g, float x) {
    return [=](glm::vec2 p) {
        return std::min(SdfCapsule(p, g(x, 26), g(x, 64), g(9)), SdfCircle(p, g(x, 84), g(9)));
    };
}

void PaintExitArrow(BitmapView& v, Grid g) {
    // The corners run around the outline from the tip at the right, mirrored about y = 64.
    const std::array<glm::vec2, 7> arrow{g(122, 64), g(64, 14), g(64, 44), g(8, 44),
                                         g(8, 84),   g(64, 84), g(64, 114)};
    const Sdf shape = [&arrow](glm::vec2 p) { return engine::ui::SdfPolygon(p, arrow); };
    Outlined(v, shape, g(5), Color{0.3f, 0.9f, 0.45f, 1.0f});
}

}  // namespace

void AddGameIcons(engine::ui::SpriteAtlasBuilder& builder, int iconSize) {
    // Sizes outside 32 to 512 are pulled to the nearer limit, so 0 gives 32-pixel icons.
    const int s = std::clamp(iconSize, 32, 512);
    const Grid g{static_cast<float>(s) / 128.0f};
    for (const bool off : {false, true}) {
        const std::string suffix = off ? "_off" : "";
        const Tone tone{off};
        // The painters capture the grid and tone by value, so they do not depend on this loop's
        // variables.
        builder.Add("trap_banana" + suffix, s, s,
                    [g, tone](BitmapView& v) { PaintBanana(v, g, tone, false); });
        builder.Add("trap_banana_kill" + suffix, s, s,
                    [g, tone](BitmapView& v) { PaintBanana(v, g, tone, true); });
        builder.Add("trap_toilet" + suffix, s, s, [g, tone](BitmapView& v) { PaintToilet(v, g, tone); });
        builder.Add("trap_catapult" + suffix, s, s, [g, tone](BitmapView& v) { PaintCatapult(v, g, tone); });
    }
    builder.Add("vibro_on", s, s, [g](BitmapView& v) { PaintPhone(v, g, true); });
    builder.Add("vibro_off", s, s, [g](BitmapView& v) { PaintPhone(v, g, false); });
    builder.Add("clock", s, s, [g](BitmapView& v) { PaintClock(v, g); });
    // The size is fixed, whatever iconSize is. Borders of 47 leave a middle of 96 - 2 * 47 = 2
    // pixels to stretch, so nearly the whole gradient stays in the borders; a new size needs new
    // borders.
    builder.Add("alarm_frame", 96, 96, PaintAlarmFrame, glm::vec4(47.0f));
    builder.Add("glow", s, s, PaintGlow);
    builder.Add("emotion_alarm", s, s, [g](BitmapView& v) {
        PaintBubble(v, g, {0.9f, 0.18f, 0.16f, 1.0f}, Exclamation(g, 64));
    });
    builder.Add("emotion_danger", s, s, [g](BitmapView& v) {
        PaintBubble(v, g, {0.98f, 0.7f, 0.12f, 1.0f}, [g](glm::vec2 p) {
            // A question mark: the arc runs from the left over the top to the bottom, ending at y
            // = 42 + 17 = 59, where the stem starts.
            float d = SdfArc(p, g(64, 42), g(17), -kPi, kPi * 0.5f, g(7));
            d = std::min(d, SdfCapsule(p, g(64, 59), g(64, 66), g(7)));
            return std::min(d, SdfCircle(p, g(64, 84), g(8)));
        });
    });
    builder.Add("emotion_danger_dots", s, s, [g](BitmapView& v) {
        PaintBubble(v, g, {0.98f, 0.7f, 0.12f, 1.0f}, [g](glm::vec2 p) {
            return std::min({SdfCircle(p, g(40, 58), g(8)), SdfCircle(p, g(64, 58), g(8)),
                             SdfCircle(p, g(88, 58), g(8))});
        });
    });
    builder.Add("emotion_player_alarm", s, s, [g](BitmapView& v) {
        PaintBubble(v, g, {0.85f, 0.12f, 0.3f, 1.0f},
                    [g](glm::vec2 p) { return std::min(Exclamation(g, 50)(p), Exclamation(g, 78)(p)); });
    });
    builder.Add("emotion_player_danger", s, s, [g](BitmapView& v) {
        // A drop of sweat.
        PaintBubble(v, g, {0.25f, 0.6f, 0.95f, 1.0f}, [g](glm::vec2 p) {
            const float drop = SdfCircle(p, g(64, 66), g(16));
            // The triangle's base corners lie just inside the circle, so its sides run into the
            // round part without a step.
            const std::array<glm::vec2, 3> top{g(50, 60), g(78, 60), g(64, 28)};
            return std::min(drop, engine::ui::SdfPolygon(p, top));
        });
    });
    builder.Add("exit_arrow", s, s, [g](BitmapView& v) { PaintExitArrow(v, g); });
}

}  // namespace Corvane::Pilfero::Game::UI
