/*
 * Animates a whole number in a label by tweening a shared integer and printing it as text. The
 * short DoNumber parses its start value out of the label and passes it to the longer one, which
 * builds the tween.
 */
#include "extensions/UITextTweenExtensions.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/Text.hpp"

#include <charconv>
#include <memory>
#include <string>

namespace Corvane::Extensions {

namespace {

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kSpace);
    return s.substr(first, last - first + 1);
}

}  // namespace

std::optional<int> ParseLabelInteger(std::string_view text) {
    std::string_view digits = Trim(text);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);  // from_chars takes '-' only
    if (digits.empty() || digits.front() == '+') return std::nullopt;
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // from_chars stops at the first character it can't use, so "1,000" ends at the comma and is
    // refused; a number outside the int range sets ec.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// The label is rewritten at once by the longer overload: " +42 " becomes "42", and text that isn't
// a number becomes "0".
engine::tween::TweenHandle DoNumber(engine::ui::Text& text, int finishValue, float duration) {
    return DoNumber(text, ParseLabelInteger(text.GetText()).value_or(0), finishValue, duration);
}

engine::tween::TweenHandle DoNumber(engine::ui::Text& text, int currentValue, int finishValue,
                                    float duration) {
    text.SetText(std::to_string(currentValue));
    // The running number lives with the tween: its getter and setter share it, and it goes when
    // the tween goes.
    auto value = std::make_shared<int>(currentValue);
    engine::Handle<engine::ui::Text> label(text);
    // The tween's setter stores the number without touching the label; this copies it there, and
    // does nothing once the label is gone.
    auto write = [label, value] {
        if (auto* t = label.Get()) t->SetText(std::to_string(*value));
    };
    return engine::tween::TweenSystem::Of(text.GetWorld())
        .To([value] { return *value; }, [value](int v) { *value = v; }, finishValue, duration)
        .OnUpdate(write)
        .OnComplete(write)
        .SetTarget(&text)
        .SetLink(text.GetGameObject());
}

}  // namespace Corvane::Extensions
