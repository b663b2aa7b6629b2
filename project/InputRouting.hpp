#pragma once
// Hands the window's pointer input to the UI canvas (which lays out on the world's screen).
// Runs at the start of each frame, before the UI delivers its events.

#include "engine/core/WorldSystem.hpp"

#include <functional>

namespace Corvane::Project {

class InputRouting : public engine::WorldSystem {
  public:
    /// When set and true, pointer input is the debug GUI's this frame (it draws under the pointer).
    void SetPointerCapture(std::function<bool()> capturedByDebugGui) {
        captured_ = std::move(capturedByDebugGui);
    }
    void OnFrameBegin(engine::World& world) override;

  private:
    std::function<bool()> captured_;
};

}  // namespace Corvane::Project
