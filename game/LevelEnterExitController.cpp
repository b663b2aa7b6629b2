/*
 * Filters the detection events of the two areas through isActive_ and _canExit, and raises the
 * stage's own events when leaving the entrance and then reaching the exit. The scene handles are
 * optional: a missing item or text is skipped.
 */
#include "game/LevelEnterExitController.hpp"

namespace Corvane::Pilfero::Game {

void LevelEnterExitController::Initialize() {
    if (auto* enter = _levelEnterItem.Get()) {
        enter->Initialize();
        enter->onDetectPlayer.Add<&LevelEnterExitController::OnEnterDetectPlayer>(this);
    }
    if (auto* exit = _levelExitItem.Get()) {
        exit->Initialize();
        exit->onDetectPlayer.Add<&LevelEnterExitController::OnExitDetectPlayer>(this);
    }
    Restart(false);
}

void LevelEnterExitController::Restart(bool full) {
    isActive_ = false;
    _canExit = false;
    // The flags and texts are reset either way; the area items are restarted on a full restart
    // only.
    if (full) {
        if (auto* enter = _levelEnterItem.Get()) enter->Restart(true);
        if (auto* exit = _levelExitItem.Get()) exit->Restart(true);
    }
    SetNeedExit(false);
}

void LevelEnterExitController::SetActive(bool value) {
    if (auto* enter = _levelEnterItem.Get()) enter->SetActive(value);
    if (auto* exit = _levelExitItem.Get()) exit->SetActive(value);
    isActive_ = value;
}

// Changes what is displayed and leaves _canExit alone, so showing the exit text doesn't open the
// exit.
void LevelEnterExitController::SetNeedExit(bool value) {
    if (auto* text = _enterText.Get()) text->SetActive(!value);
    if (auto* text = _exitText.Get()) text->SetActive(value);
    if (auto* exit = _levelExitItem.Get()) exit->SetActiveAnimations(value);
}

void LevelEnterExitController::OnEnterDetectPlayer(PlayerCharacterController* player, bool state) {
    if (!isActive_ || _canExit || state) return;
    onEnterInvoke.Raise(player);
    _canExit = true;
}

void LevelEnterExitController::OnExitDetectPlayer(PlayerCharacterController* player, bool state) {
    // _canExit stays set here, so walking in again raises the event again until a restart or
    // deactivation.
    if (!isActive_ || !_canExit || !state) return;
    onExitInvoke.Raise(player);
}

}  // namespace Corvane::Pilfero::Game
