/*
 * The panel subscribes from the levels controller to the level item, then to its stage and that
 * stage's money controller, and shows each reported amount on one text. Both ways of writing the
 * text share a tween handle and kill the running count first, so two counts never compete.
 */
#include "game/ui/UIGameMoneyPanel.hpp"

#include "extensions/TweenExtensions.hpp"
#include "extensions/UITextTweenExtensions.hpp"
#include "project/game/LevelsController.hpp"

#include <string>

namespace Corvane::Pilfero::Game::UI {

using Project::Game::LevelItem;
using Project::Game::LevelStageItem;

void UIGameMoneyPanel::Initialize(Project::Game::LevelsController& levelsController) {
    levelsController.onLevelItemSet.Resubscribe<&UIGameMoneyPanel::OnLevelItemSet>(this);
}

void UIGameMoneyPanel::OnLevelItemSet(int, LevelItem* levelItem) {
    if (levelItem == nullptr) return;
    levelItem->onActive.Resubscribe<&UIGameMoneyPanel::OnLevelItemActive>(this);
    levelItem->onLevelStageSet.Resubscribe<&UIGameMoneyPanel::OnLevelStageItemSet>(this);
}

void UIGameMoneyPanel::OnLevelStageItemSet(LevelStageItem* stage) {
    // A null stage leaves the followed stage and its subscriptions as they were.
    if (stage == nullptr) return;
    stage->onActive.Resubscribe<&UIGameMoneyPanel::OnLevelStageItemActive>(this);
    _currentStage = stage;
    auto& money = stage->GetMoneyController();
    money.onLevelMoneySet.Resubscribe<&UIGameMoneyPanel::OnLevelMoneySet>(this);
}

void UIGameMoneyPanel::OnLevelStageItemActive(LevelStageItem*, bool value) {
    if (value) {
        // The reset is immediate and comes before the fade-in, so the counter doesn't appear with
        // the previous amount.
        SetMoneyValue(0, false);
        DoShow(nullptr);
    } else {
        DoHide(nullptr);
    }
}

void UIGameMoneyPanel::OnLevelMoneySet(int value) {
    Extensions::SafeKill(_changeMoneyTween);
    if (auto* text = _moneyText.Get()) _changeMoneyTween = Extensions::DoNumber(*text, value, kCountTime);
}

void UIGameMoneyPanel::SetMoneyValue(std::int32_t value, bool animated) {
    // The kill must precede the direct write below, or a count still running would overwrite the
    // new number on its next step.
    Extensions::SafeKill(_changeMoneyTween);
    engine::ui::Text* text = _moneyText.Get();
    if (text == nullptr) return;
    if (animated)
        _changeMoneyTween = Extensions::DoNumber(*text, value, kCountTime);
    else
        text->SetText(std::to_string(value));
}

}  // namespace Corvane::Pilfero::Game::UI
