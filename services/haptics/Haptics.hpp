#pragma once
// The haptics service the vibration controller plays its presets through. Preset numbers are the
// ones EVibrationType uses (Selection 0 ... SoftImpact 8, None 9).

#include <memory>

namespace Corvane::Services {

class IHaptics {
  public:
    virtual ~IHaptics() = default;
    virtual bool IsSupported() const = 0;
    /// Plays a preset pattern; no fallback to plain vibration.
    virtual void Play(int preset) = 0;
    /// The plain device vibration.
    virtual void Vibrate() = 0;
    virtual void InitializePlatform() = 0;
    virtual void ReleasePlatform() = 0;
};

/// On the desktop: presets become rumble patterns of the first rumble-capable game controller SDL
/// knows; without one, haptics are not supported. Every pattern played is logged.
std::shared_ptr<IHaptics> MakeDesktopHaptics();

}  // namespace Corvane::Services
