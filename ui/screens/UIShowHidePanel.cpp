/*
 * Forwards a panel's instant and tweened show and hide to its one sequence, gathering the panel's
 * parts afresh for each call.
 */
#include "ui/screens/UIShowHidePanel.hpp"

#include <utility>

namespace Corvane::UI::Screens {

void UIShowHidePanel::OnCreate() {
    // Both calls are virtual, so a subclass's own Hide() runs during creation.
    if (HidesOnCreate()) Hide();
}

PanelParts UIShowHidePanel::Parts() {
    // A panel without an authored root is its own root.
    engine::GameObject* root = _gameObject ? _gameObject.Get() : &GetGameObject();
    // Unlike the root, the canvas group has no fallback.
    return {.owner = *this, .root = root, .canvasGroup = _canvasGroup.Get()};
}

void UIShowHidePanel::Show() {
    _showHideSequence.Show(Parts());
}

void UIShowHidePanel::Hide() {
    _showHideSequence.Hide(Parts());
}

void UIShowHidePanel::DoShow(Callback callback) {
    _showHideSequence.DoShow(Parts(), std::move(callback));
}

void UIShowHidePanel::DoHide(Callback callback) {
    _showHideSequence.DoHide(Parts(), std::move(callback));
}

}  // namespace Corvane::UI::Screens
