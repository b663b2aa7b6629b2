/*
 * Shows a drag hint while a level is active and hides it on the first drag or when the level
 * stops. Subscriptions form a chain: the levels controller announces a level item, which is then
 * watched for activity and for its stages.
 */
#include "project/game/ui/UITutorHandController.hpp"

#include "game/ui/UIGameSwipeControls.hpp"
#include "project/game/LevelsController.hpp"

namespace Corvane::Project::Game::UI {

void UITutorHandController::Initialize(LevelsController& levelsController) {
    levelsController.onLevelItemSet.Resubscribe<&UITutorHandController::OnLevelItemSet>(this);
}

void UITutorHandController::Initialize(Pilfero::Game::UI::UIGameSwipeControls& swipeControls) {
    swipeControls.onBeginDrag.Resubscribe<&UITutorHandController::OnBeginDrag>(this);
}

// Runs for each announced level item; a null one adds no subscriptions.
void UITutorHandController::OnLevelItemSet(int, LevelItem* levelItem) {
    if (levelItem == nullptr) return;
    levelItem->onActive.Resubscribe<&UITutorHandController::OnLevelItemActive>(this);
    levelItem->onLevelStageSet.Resubscribe<&UITutorHandController::OnLevelStageItemSet>(this);
}

void UITutorHandController::OnLevelStageItemSet(LevelStageItem* stage) {
    if (stage == nullptr) return;
    stage->onActive.Resubscribe<&UITutorHandController::OnLevelStageItemActive>(this);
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

// The flag makes repeated calls harmless: a second Show, or a Hide on every later drag, does not
// restart the panel's fade. It changes even when no panel is assigned.
void UITutorHandController::Show() {
    if (_isShown) return;
    if (auto* panel = _tutorHandPanel.Get()) panel->DoShow();
    _isShown = true;
}

void UITutorHandController::Hide() {
    if (!_isShown) return;
    if (auto* panel = _tutorHandPanel.Get()) panel->DoHide();
    _isShown = false;
}

}  // namespace Corvane::Project::Game::UI
