/*
 * Animates one large number through scale and fade. DoShow and DoHide build a tween sequence,
 * while Show and Hide jump straight to the end state; all four first kill the sequence in
 * _showHideSequence, so two animations never fight over the same scale. A hidden number rests
 * inactive at scale zero, which is where the next DoShow grows from.
 */
#include "game/ui/UIBigTimerNumberItem.hpp"

#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "extensions/TweenExtensions.hpp"
#include "extensions/UITweenExtensions.hpp"

#include <array>
#include <charconv>
#include <string_view>

namespace Corvane::Pilfero::Game::UI {

using engine::tween::TweenSystem;

bool UIBigTimerNumberItem::IsAnimating() const {
    return Extensions::IsSafeActive(_showHideSequence);
}

void UIBigTimerNumberItem::SetText(int value) {
    // The longest 32-bit int, -2147483648, takes 11 characters, so 16 are enough and the
    // conversion result needs no error check.
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const std::string_view text(digits.data(), static_cast<std::size_t>(end - digits.data()));
    // Digit sprites take precedence; the plain label is written only when there are none.
    if (auto* sprites = _timerTextSprites.Get())
        sprites->SetText(text);
    else if (auto* label = _timerText.Get())
        label->SetText(text);
}

void UIBigTimerNumberItem::DoShow(int value, Callback callback) {
    Extensions::SafeKill(_showHideSequence);
    auto& tweens = TweenSystem::Of(GetWorld());
    auto sequence = tweens.Sequence();
    SetText(value);
    Root().SetActive(true);
    sequence.Append(engine::tween::TweenLocalScale(tweens, Scaled(), glm::vec3(1.0f), kShowTime));
    // Joined rather than appended, so the fade runs alongside the scaling instead of after it.
    if (auto* group = _canvasGroup.Get()) sequence.Join(Extensions::DoFade(*group, 1.0f, kShowTime));
    if (callback) sequence.OnComplete(std::move(callback));
    _showHideSequence = sequence.SetLink(*this);
}

void UIBigTimerNumberItem::DoHide(Callback callback) {
    Extensions::SafeKill(_showHideSequence);
    auto& tweens = TweenSystem::Of(GetWorld());
    auto sequence = tweens.Sequence();
    // Hiding grows on from 1 to 1.5 while fading out, so the number seems to come closer as it
    // vanishes.
    sequence.Append(engine::tween::TweenLocalScale(tweens, Scaled(), glm::vec3(kHideScale), kHideTime));
    if (auto* group = _canvasGroup.Get()) sequence.Join(Extensions::DoFade(*group, 0.0f, kHideTime));
    sequence.OnComplete([this, callback = std::move(callback)] {
        // The resting state is restored before the callback runs, so a callback may start the next
        // DoShow at once.
        Root().SetActive(false);
        Scaled().SetLocalScale(glm::vec3(0.0f));
        if (callback) callback();
    });
    _showHideSequence = sequence.SetLink(*this);
}

void UIBigTimerNumberItem::Show(int value) {
    Extensions::SafeKill(_showHideSequence);
    SetText(value);
    Scaled().SetLocalScale(glm::vec3(1.0f));
    Root().SetActive(true);
}

void UIBigTimerNumberItem::Hide() {
    Extensions::SafeKill(_showHideSequence);
    Root().SetActive(false);
    Scaled().SetLocalScale(glm::vec3(0.0f));
}

}  // namespace Corvane::Pilfero::Game::UI
