/*
 * Connects the top bar's widgets to the settings, the levels and the game. Button clicks go out to
 * the controllers, while the level number and the switch's look come back through their events.
 * The vibration state is not stored here but read from the settings when needed.
 */
#include "project/game/ui/UIGameTopBarPanel.hpp"

#include "project/game/GameController.hpp"
#include "project/game/LevelsController.hpp"
#include "project/settings/SettingsController.hpp"
#include "tools/VibrationController.hpp"

#include <string>

namespace Corvane::Project::Game::UI {

namespace {
void PlayLightImpact() {
    Tools::VibrationController::Instance()->Play(Tools::EVibrationType::LightImpact);
}
}  // namespace

void UIGameTopBarPanel::Initialize(Settings::SettingsController& settingsController) {
    _settingsController = &settingsController;
    settingsController.onVibrationEnable.Resubscribe<&UIGameTopBarPanel::OnVibrationEnable>(this);
    // The event reports later changes, so the current value is applied by hand to give the switch
    // the right look from the start.
    OnVibrationEnable(settingsController.VibrationEnable());
}

void UIGameTopBarPanel::Initialize(LevelsController& levelsController) {
    levelsController.onLevelConfigSet.Resubscribe<&UIGameTopBarPanel::OnLevelConfigSet>(this);
}

void UIGameTopBarPanel::Initialize(GameController& gameController) {
    _gameController = &gameController;
}

void UIGameTopBarPanel::OnCreate() {
    if (auto* restart = _restartButton.Get())
        restart->onClick.Add<&UIGameTopBarPanel::OnRestartButtonClick>(this);
    auto* vibro = _vibroButton.Get();
    if (vibro == nullptr) return;
    // Without haptics support the button gets no click handler and its object is switched off.
    if (Tools::VibrationController::Instance()->IsSupport()) {
        vibro->onClick.Add<&UIGameTopBarPanel::OnVibroButtonClick>(this);
        vibro->GetGameObject().SetActive(true);
    } else {
        vibro->GetGameObject().SetActive(false);
    }
}

void UIGameTopBarPanel::OnDestroy() {
    // The settings outlive the scene.
    if (_settingsController != nullptr)
        _settingsController->onVibrationEnable.Remove<&UIGameTopBarPanel::OnVibrationEnable>(this);
}

void UIGameTopBarPanel::OnLevelConfigSet(int levelIndex, Configs::LevelConfig*) {
    // Level indices count from zero and the label from one: index 0 shows "1".
    if (auto* text = _levelInfoText.Get()) text->SetText(std::to_string(levelIndex + 1));
}

void UIGameTopBarPanel::OnVibrationEnable(bool enable) {
    if (auto* panel = _vibroActivePanel.Get()) panel->SetActive(enable);
    if (auto* panel = _vibroInactivePanel.Get()) panel->SetActive(!enable);
}

void UIGameTopBarPanel::OnRestartButtonClick() {
    auto* game = _gameController.Get();
    // The tap is felt only if RestartLevel reports success; a refused restart gives no feedback.
    if (game != nullptr && game->RestartLevel(false)) PlayLightImpact();
}

void UIGameTopBarPanel::OnVibroButtonClick() {
    if (_settingsController == nullptr) return;
    const bool wasEnabled = _settingsController->VibrationEnable();
    _settingsController->SetVibrationEnable(!wasEnabled, true);
    // Only switching on gives a pulse, and it comes after the setting is stored, so it plays with
    // vibration already enabled. The panels are left to OnVibrationEnable.
    if (!wasEnabled) PlayLightImpact();
}

}  // namespace Corvane::Project::Game::UI
