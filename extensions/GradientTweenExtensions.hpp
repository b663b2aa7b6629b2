#pragma once
/// Blending the colours of a UI gradient effect (colours numbered 0 to 3) to new values. A blend
/// drives one progress value p from 0 to 1 with the tween system's default easing and sets each
/// colour i to the per-channel mix of start i and finish i at p (clamped to 0..1).

#include "engine/core/Color.hpp"
#include "engine/tween/TweenHandle.hpp"

#include <span>

namespace engine::ui {
class Gradient;
}

namespace Corvane::Extensions {

/// Blends from the effect's current colours 0..n-1 to `finishValues` (n = their count, at most 4)
/// over `duration` seconds. An empty handle (nothing started) when `finishValues` is empty or holds
/// more than four colours.
engine::tween::TweenHandle DoColors(engine::ui::Gradient& gradient,
                                    std::span<const engine::Color> finishValues, float duration);

/// Applies p = 0 at once, then blends over `duration` seconds. An empty handle when either list is
/// empty or their lengths differ. Colours past index 3 are ignored by the effect.
engine::tween::TweenHandle DoColors(engine::ui::Gradient& gradient,
                                    std::span<const engine::Color> startValues,
                                    std::span<const engine::Color> finishValues, float duration);

/// Colour `id` 0..3 of the effect; white for any other id.
engine::Color GetColor(const engine::ui::Gradient& gradient, int id);
/// Sets colour `id` 0..3; other ids are ignored.
void SetColor(engine::ui::Gradient& gradient, int id, const engine::Color& color);

}  // namespace Corvane::Extensions
