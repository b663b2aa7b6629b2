/*
 * Puts a fade between the before-hook and the after-hook of the base screen. Both the instant and
 * the animated path go through the same four hooks, so state and events come from UIBaseScreen,
 * while the opacity is handled here. _popupSequence holds the current fade, and its completion
 * runs the after-hook. Killing it therefore also cancels the pending state change.
 */
#include "ui/screens/UIBasePopupScreen.hpp"

#include "engine/tween/TweenSystem.hpp"
#include "extensions/TweenExtensions.hpp"
#include "extensions/UITweenExtensions.hpp"

#include <utility>

namespace Corvane::UI::Screens {

void UIBasePopupScreen::Show(bool force) {
    Show(true, force);
}

void UIBasePopupScreen::Hide(bool force) {
    Hide(true, force);
}

void UIBasePopupScreen::Show(bool animated, bool force) {
    if (!animated && (force || CanOpen())) {
        // A fade still running (an animated hide) must not finish later and close the screen again.
        Extensions::SafeKill(_popupSequence);
        OnBeforeShow();
        OnAfterShow();
    }
    // Tested again on purpose: after an unforced instant show the state is OPEN, so CanOpen() is
    // false and no fade starts. With force the state goes OPENING, OPEN, OPENING and, after the
    // fade, OPEN.
    if (force || CanOpen()) {
        OnBeforeShow();
        ShowCanvasGroup([this] { OnAfterShow(); });
    }
}

void UIBasePopupScreen::Hide(bool animated, bool force) {
    if (!animated && (force || CanClose())) {
        Extensions::SafeKill(_popupSequence);
        OnBeforeHide();
        OnAfterHide();
    }
    // After an unforced instant hide the state is CLOSE, so this is skipped; a forced one goes on
    // to fade.
    if (force || CanClose()) {
        OnBeforeHide();
        HideCanvasGroup([this] { OnAfterHide(); });
    }
}

void UIBasePopupScreen::OnBeforeShow() {
    UIBaseScreen::OnBeforeShow();
}

void UIBasePopupScreen::OnAfterShow() {
    UIBaseScreen::OnAfterShow();
    // An instant show has no fade, so this line is what makes it visible. It runs after the
    // onAfterShow subscribers.
    SetOpacity(1.0f);
}

void UIBasePopupScreen::OnBeforeHide() {
    UIBaseScreen::OnBeforeHide();
}

void UIBasePopupScreen::OnAfterHide() {
    UIBaseScreen::OnAfterHide();
    SetOpacity(0.0f);
}

void UIBasePopupScreen::DebugShowAnim() {
    // Not animated but forced, so both steps of Show run, whatever the current state.
    Show(false, true);
}

void UIBasePopupScreen::DebugHideAnim() {
    Hide(false, true);
}

void UIBasePopupScreen::ShowCanvasGroup(Callback callback) {
    FadeCanvasGroup(1.0f, _popupDuration, std::move(callback));
}

void UIBasePopupScreen::HideCanvasGroup(Callback callback) {
    FadeCanvasGroup(0.0f, _popupDuration, std::move(callback));
}

void UIBasePopupScreen::FadeCanvasGroup(float fade, float duration, Callback callback) {
    // The old fade's callback is dropped with it, so a hide started during a show does not later
    // report the screen as open.
    Extensions::SafeKill(_popupSequence);
    auto& tweens = engine::tween::TweenSystem::Of(GetWorld());
    // Linked to the screen: the completion reaches back into it, so it must not outlive it.
    _popupSequence = tweens.Sequence().SetLink(GetGameObject());
    if (auto* group = _canvasGroup.Get())
        _popupSequence.Append(Extensions::DoFade(*group, fade, duration));
    else
        _popupSequence.AppendInterval(duration);
    // The missing-group branch also gets here, so the after-hook still runs once the duration has
    // passed.
    if (callback) _popupSequence.OnComplete(std::move(callback));
}

void UIBasePopupScreen::SetOpacity(float alpha) {
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

}  // namespace Corvane::UI::Screens
