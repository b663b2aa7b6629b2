#pragma once
/// Fits its element to the screen's safe area (the screen without a notch, rounded corners or system
/// bars), so that what is placed inside stays readable and reachable. The anchors follow the UI
/// system's safe area every frame, before the canvas is laid out; offsets are cleared.

#include "engine/core/Component.hpp"

namespace Corvane::UI::Components {

class UISafeArea : public engine::Component {
  public:
    /// Sets the element's anchors to the safe area now.
    void Apply();

  protected:
    void OnCreate() override { Apply(); }
    void OnLateUpdate(float) override { Apply(); }
};

}  // namespace Corvane::UI::Components
