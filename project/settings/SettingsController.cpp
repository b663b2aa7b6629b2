/*
 * Loads a vibration flag from the preferences, announces it to listeners and stores it again.
 */
#include "project/settings/SettingsController.hpp"

#include "tools/PrefsController.hpp"

namespace Corvane::Project::Settings {

using Tools::EPrefsKey;
using Tools::PrefsController;

void SettingsController::Initialize() {
    ContainerSingleton::Initialize();
    LoadSettings();
}

void SettingsController::LoadSettings() {
    // The current value, initially true, is the fallback when the key is absent.
    const bool stored = PrefsController::GetBool(EPrefsKey::settings_vibration_enable, vibrationEnable_);
    SetVibrationEnable(stored, true);
}

void SettingsController::SetVibrationEnable(bool value, bool save) {
    vibrationEnable_ = value;
    // Raised after the field is set, so listeners read the new value; it is raised even when
    // nothing changed.
    onVibrationEnable.Raise(value);
    if (save) PrefsController::SetBool(EPrefsKey::settings_vibration_enable, value, true);
}

}  // namespace Corvane::Project::Settings
