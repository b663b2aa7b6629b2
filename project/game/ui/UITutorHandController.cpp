/*
 * Turns level and swipe events into show and hide requests for the hint panel. Subscriptions are
 * made in a chain: the controller announces a level item, the item then announces its stages, and
 * each gets its handlers as it appears. `_isShown` filters the requests, so the panel is called
 * only when the wanted state changes.
 */
#include "project/game/ui/UITutorHandController.hpp"

#include "game/ui/UIGameSwipeControls.hpp"
#include "project/game/LevelsController.hpp"

namespace Corvane::Project::Game::UI {

void UITutorHandController::Initialize(LevelsController& levelsController) {
    // Remove before Add, here and below: the same source can be handed in again, and a second
    // subscription would run the handler twice.
    levelsController.onLevelItemSet.Remove<&UITutorHandController::OnLevelItemSet>(this);
    levelsController.onLevelItemSet.Add<&UITutorHandController::OnLevelItemSet>(this);
}

void UITutorHandController::Initialize(Pilfero::Game::UI::UIGameSwipeControls& swipeControls) {
    swipeControls.onBeginDrag.Remove<&UITutorHandController::OnBeginDrag>(this);
    swipeControls.onBeginDrag.Add<&UITutorHandController::OnBeginDrag>(this);
}

void UITutorHandController::OnLevelItemSet(int, LevelItem* levelItem) {
    // A null item carries nothing to subscribe to; earlier subscriptions are left as they are.
    if (levelItem == nullptr) return;
    levelItem->onActive.Remove<&UITutorHandController::OnLevelItemActive>(this);
    levelItem->onActive.Add<&UITutorHandController::OnLevelItemActive>(this);
    levelItem->onLevelStageSet.Remove<&UITutorHandController::OnLevelStageItemSet>(this);
    levelItem->onLevelStageSet.Add<&UITutorHandController::OnLevelStageItemSet>(this);
}

void UITutorHandController::OnLevelStageItemSet(LevelStageItem* stage) {
    if (stage == nullptr) return;
    stage->onActive.Remove<&UITutorHandController::OnLevelStageItemActive>(this);
    stage->onActive.Add<&UITutorHandController::OnLevelStageItemActive>(this);
}

void UITutorHandController::OnLevelItemActive(LevelItem*, bool active) {
    if (active)
        Show();
    else
        Hide();
}

void UITutorHandController::OnBeginDrag(glm::vec2) {
    Hide();
}

void UITutorHandController::Show() {
    // An activation while the hint is already up does not restart its fade.
    if (_isShown) return;
    if (auto* panel = _tutorHandPanel.Get()) panel->DoShow();
    _isShown = true;
}

void UITutorHandController::Hide() {
    // Each later drag of the same level ends here, so the fade-out is not restarted by every
    // swipe.
    if (!_isShown) return;
    if (auto* panel = _tutorHandPanel.Get()) panel->DoHide();
    // Changes as the fade-out starts, not when it ends, so a `Show` during the fade is accepted at
    // once.
    _isShown = false;
}

}  // namespace Corvane::Project::Game::UI
