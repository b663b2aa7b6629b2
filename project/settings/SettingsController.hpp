#pragma once
// The player's one setting, vibration on or off: loaded at start-up (and written back, so the key
// exists after the first run) and saved whenever it is set.

#include "engine/core/Event.hpp"
#include "tools/ContainerSingleton.hpp"
#include "tools/IVibrationSetting.hpp"

namespace Corvane::Project::Settings {

class SettingsController : public Tools::ContainerSingleton<SettingsController>,
                           public Tools::IVibrationSetting {
  public:
    engine::Event<bool> onVibrationEnable;

    bool VibrationEnable() const override { return vibrationEnable_; }
    engine::Event<bool>& VibrationEnableEvent() override { return onVibrationEnable; }

    void Initialize() override;
    void SetVibrationEnable(bool value, bool save);

  private:
    void LoadSettings();
    bool vibrationEnable_ = true;
};

}  // namespace Corvane::Project::Settings
