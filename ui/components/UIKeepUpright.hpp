#pragma once
/// Keeps an element upright on the screen while a parent turns (a label on an arrow that points
/// around): its world rotation is put back to none every frame, before the canvas is laid out.

#include "engine/core/Component.hpp"

namespace Corvane::UI::Components {

class UIKeepUpright : public engine::Component {
  protected:
    void OnLateUpdate(float) override;
};

}  // namespace Corvane::UI::Components
