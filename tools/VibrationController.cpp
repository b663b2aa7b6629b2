/*
 * Keeps a local copy of the player's vibration switch, updated by the settings event, and passes
 * patterns to the haptics service when Play is allowed.
 */
#include "tools/VibrationController.hpp"

#include "engine/log/Log.hpp"

namespace Corvane::Tools {

VibrationController::VibrationController() : haptics_(Services::MakeDesktopHaptics()) {}

void VibrationController::Initialize(IVibrationSetting& settings) {
    // Leaves the earlier settings first, so only the latest one drives isEnable_.
    if (settings_ != nullptr)
        settings_->VibrationEnableEvent().Remove<&VibrationController::OnVibrationEnable>(this);
    settings_ = &settings;
    settings.VibrationEnableEvent().Resubscribe<&VibrationController::OnVibrationEnable>(this);
    // The event fires only on a set, so the current value is read once here.
    isEnable_ = settings.VibrationEnable();
}

void VibrationController::Initialize() {
    ContainerSingleton::Initialize();
    if (haptics_) haptics_->InitializePlatform();
}

void VibrationController::Dispose() {
    if (haptics_) haptics_->ReleasePlatform();
}

void VibrationController::Play(EVibrationType vibration) {
    if (!IsEnable()) return;
    if (!IsSupport()) {
        engine::log::Info("VibrationController", "Play", "vibration = {} (no haptics here; nothing played)",
                          engine::EnumName(vibration));
        return;
    }
    // IsSupport() has already ruled out a null service.
    haptics_->Play(static_cast<int>(vibration));
}

void VibrationController::Vibrate() {
    if (haptics_) haptics_->Vibrate();
}

}  // namespace Corvane::Tools
