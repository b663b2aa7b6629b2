/*
 * Hands the numbers round the item list and chains each item's hide to the end of its show.
 */
#include "game/ui/UIBigTimerPanel.hpp"

#include "tools/VibrationController.hpp"

namespace Corvane::Pilfero::Game::UI {

void UIBigTimerPanel::SetActive(bool value) {
    (_gameObject ? *_gameObject : GetGameObject()).SetActive(value);
}

void UIBigTimerPanel::ShowNumber(int value) {
    if (!_numberItems.empty()) {
        // With three items the calls use 0, 1, 2, then 0 again.
        const auto index = static_cast<std::size_t>(_currentNumberIndex) % _numberItems.size();
        ++_currentNumberIndex;
        engine::Handle<UIBigTimerNumberItem> item = _numberItems[index];
        if (auto* number = item.Get())
            number->DoShow(value, [item] {
                if (auto* n = item.Get()) n->DoHide(nullptr);
            });
    }
    Tools::VibrationController::Instance()->Play(Tools::EVibrationType::MediumImpact);
}

}  // namespace Corvane::Pilfero::Game::UI
