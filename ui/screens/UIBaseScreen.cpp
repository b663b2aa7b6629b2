/*
 * Moves a screen through its states by calling a before-hook and an after-hook in turn. Here the
 * two run back to back, so OPENING and CLOSING last only for the first hook. Overrides can delay
 * the second one.
 */
#include "ui/screens/UIBaseScreen.hpp"

namespace Corvane::UI::Screens {

void UIBaseScreen::Show(bool force) {
    if (!force && !CanOpen()) return;
    OnBeforeShow();
    OnAfterShow();
}

void UIBaseScreen::Hide(bool force) {
    if (!force && !CanClose()) return;
    OnBeforeHide();
    OnAfterHide();
}

void UIBaseScreen::OnBeforeShow() {
    // The state is set first, so code reacting to the activation or the event already sees
    // OPENING.
    screenState_ = EScreenState::OPENING;
    if (auto* root = _gameObject.Get()) root->SetActive(true);
    onBeforeShow.Raise();
}

void UIBaseScreen::OnAfterShow() {
    screenState_ = EScreenState::OPEN;
    onAfterShow.Raise();
}

void UIBaseScreen::OnBeforeHide() {
    screenState_ = EScreenState::CLOSING;
    onBeforeHide.Raise();
}

void UIBaseScreen::OnAfterHide() {
    screenState_ = EScreenState::CLOSE;
    // Deactivated before the event, so onAfterHide subscribers find the root already inactive.
    if (auto* root = _gameObject.Get()) root->SetActive(false);
    onAfterHide.Raise();
}

void UIBaseScreen::DebugShow() {
    Show(true);
}

void UIBaseScreen::DebugHide() {
    Hide(true);
}

}  // namespace Corvane::UI::Screens
