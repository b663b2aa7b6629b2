#include "ui/screens/UIShowHidePanel.hpp"

#include <utility>

namespace Corvane::UI::Screens {

void UIShowHidePanel::OnCreate() {
    if (HidesOnCreate()) Hide();
}

PanelParts UIShowHidePanel::Parts() {
    return {.owner = *this, .root = _gameObject.Get(), .canvasGroup = _canvasGroup.Get()};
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
