#pragma once
/// Where code that draws with the immediate-mode debug GUI hooks in: handlers of `onDraw` issue
/// their ImGui:: calls and run only while a window frame's GUI is open (between the debug GUI's
/// BeginFrame and EndFrame), so headless runs never draw. The layer also carries the scale the GUI
/// is laid out at, which the window backend applies before it opens the frame. Add one per world:
/// `world.AddSystem<engine::render::DebugGuiLayer>()`.

#include "engine/core/Event.hpp"
#include "engine/core/WorldSystem.hpp"

#include <glm/vec2.hpp>

namespace engine::render {

class DebugGuiLayer final : public WorldSystem {
  public:
    /// Raised once per drawn window frame, inside the GUI frame.
    Event<> onDraw;

    /// Runs the draw handlers; the window backend calls it inside the GUI frame.
    void Draw() const { onDraw.Raise(); }

    /// The GUI scale asked for (x and y separately). [Limit: > 0] a bad value is ignored.
    void SetScale(const glm::vec2& scale) {
        if (scale.x > 0.0f && scale.y > 0.0f) scale_ = scale;
    }
    const glm::vec2& Scale() const { return scale_; }

  private:
    glm::vec2 scale_{1.0f};
};

}  // namespace engine::render
