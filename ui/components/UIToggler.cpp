/*
 * Relays button clicks as an event and, separately, turns a state into a knob position and two
 * opacities. Nothing here leads from a click to SetState, so without a subscriber that calls it a
 * click changes nothing. The animated and instant paths share the same targets and end in the same
 * look.
 */
#include "ui/components/UIToggler.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "extensions/MaskableGraphicExtenstions.hpp"
#include "extensions/TweenExtensions.hpp"
#include "extensions/UITweenExtensions.hpp"

#include <utility>

namespace Corvane::UI::Components {

void UIToggler::OnCreate() {
    if (auto* button = _button.Get()) {
        button->onClick.Resubscribe<&UIToggler::OnButtonClick>(this);
    }
}

glm::vec2 UIToggler::GetPosition(bool state) const {
    return state ? _onPosiiton : _offPosiiton;
}

void UIToggler::OnButtonClick() {
    onClick.Raise();
}

void UIToggler::OnClick(std::function<void()> callback) {
    onClick.Clear();
    if (callback) onClick.Add(this, std::move(callback));
}

void UIToggler::OnState(std::function<void(bool)> callback) {
    onState.Clear();
    if (callback) onState.Add(this, std::move(callback));
}

void UIToggler::SetState(bool state, bool anim, bool force) {
    // OnCreate does not apply the authored _state to the visuals, so a first call with that same
    // value needs force to place them.
    if (!force && state == _state) return;
    // Left running, the old tweens would keep writing to the same knob and graphics, even after an
    // instant change.
    Extensions::SafeKill(_sequence);
    // Stored before the event, so a handler that reads State() gets the new value.
    _state = state;
    onState.Raise(state);

    const glm::vec2 position = GetPosition(state);
    const float onAlpha = state ? 1.0f : 0.0f;
    const float offAlpha = 1.0f - onAlpha;
    auto* knob = _pointTransform.Get();
    auto* offGraphic = _offGraphic.Get();
    auto* onGraphic = _onGraphic.Get();

    if (anim) {
        _sequence = engine::tween::TweenSystem::Of(GetWorld()).Sequence().SetLink(GetGameObject());
        // Each tween starts at 0, so the whole takes 0.5 s; chained end to end, three would take
        // 1.5 s.
        if (knob != nullptr)
            _sequence.Insert(0.0f, Extensions::DoAnchorPos(*knob, position, kAnimationDuration));
        if (offGraphic != nullptr)
            _sequence.Insert(0.0f, Extensions::DoFade(*offGraphic, offAlpha, kAnimationDuration));
        if (onGraphic != nullptr)
            _sequence.Insert(0.0f, Extensions::DoFade(*onGraphic, onAlpha, kAnimationDuration));
        return;
    }
    if (knob != nullptr) knob->SetAnchoredPosition(position);
    if (offGraphic != nullptr) Extensions::SetFade(*offGraphic, offAlpha);
    if (onGraphic != nullptr) Extensions::SetFade(*onGraphic, onAlpha);
}

}  // namespace Corvane::UI::Components
