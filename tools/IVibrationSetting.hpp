#pragma once
// The vibration switch as the haptics side sees it: its current value and the event raised on every
// set. The settings of the project implement it, so the tools never reach up into the project.

#include "engine/core/Event.hpp"

namespace Corvane::Tools {

class IVibrationSetting {
  public:
    virtual ~IVibrationSetting() = default;
    virtual bool VibrationEnable() const = 0;
    /// Raised with the new value on every set, changed or not.
    virtual engine::Event<bool>& VibrationEnableEvent() = 0;
};

}  // namespace Corvane::Tools
