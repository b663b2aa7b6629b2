#pragma once
// Plays short haptic patterns on game events, when the device supports haptics and the player has
// not switched vibration off.

#include "engine/di/Hooks.hpp"
#include "engine/di/Inject.hpp"
#include "services/haptics/Haptics.hpp"
#include "tools/ContainerSingleton.hpp"
#include "tools/EVibrationType.hpp"
#include "tools/IVibrationSetting.hpp"

#include <memory>

namespace Corvane::Tools {

class VibrationController : public ContainerSingleton<VibrationController>, public engine::di::IDisposable {
  public:
    using Injects = engine::di::Inject<IVibrationSetting>;
    using ContainerSingleton::Initialize;

    VibrationController();

    /// false until the settings are injected; follows the vibration setting from then on.
    bool IsEnable() const { return isEnable_; }
    bool IsSupport() const { return haptics_ && haptics_->IsSupported(); }

    void Play(EVibrationType vibration);
    void Vibrate();

    void Initialize(IVibrationSetting& settings);
    void Initialize() override;
    void Dispose() override;

    /// Replaces the haptics service (tests; another platform).
    void SetHaptics(std::shared_ptr<Services::IHaptics> haptics) { haptics_ = std::move(haptics); }

  private:
    void OnVibrationEnable(bool value) { isEnable_ = value; }

    std::shared_ptr<Services::IHaptics> haptics_;
    IVibrationSetting* settings_ = nullptr;
    bool isEnable_ = false;
};

}  // namespace Corvane::Tools
