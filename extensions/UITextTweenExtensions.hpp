#pragma once
/// Counting a number shown in a label: the label reads whole numbers in plain decimal (no grouping
/// separators) from the start value to the end value. The tween uses the tween system's default
/// easing; intermediate values are rounded to the nearest whole number.

#include "engine/tween/TweenHandle.hpp"

#include <optional>
#include <string_view>

namespace engine::ui {
class Text;
}

namespace Corvane::Extensions {

/// Counts from the number the label shows now (0 when its text is not a 32-bit integer) to
/// `finishValue` over `duration` seconds [>= 0].
engine::tween::TweenHandle DoNumber(engine::ui::Text& text, int finishValue, float duration);

/// Writes `currentValue` into the label at once, then counts to `finishValue` over `duration`
/// seconds, writing the current whole number on every update and at the end. The tween is linked
/// to the label's object; the caller keeps the handle to kill it.
engine::tween::TweenHandle DoNumber(engine::ui::Text& text, int currentValue, int finishValue,
                                    float duration);

/// The 32-bit integer a label text holds (surrounding white space and a leading sign allowed), or
/// nothing.
std::optional<int> ParseLabelInteger(std::string_view text);

}  // namespace Corvane::Extensions
