#pragma once
/// The screen a world is shown on, in pixels: what its UI lays out on and what its cameras'
/// conversions refer to. Each world owns one, so two worlds in one process can differ; the app's
/// run loop sets it when it makes a launch's world and whenever the window changes size, and the
/// renderer plans each frame for the size it draws. A world starts on a phone-sized portrait screen.

#include <glm/vec2.hpp>

namespace engine {

class Screen {
  public:
    static constexpr glm::ivec2 kHeadlessSize{1080, 1920};

    /// [pixels, each >= 1]
    glm::ivec2 Size() const { return size_; }
    /// A size under 1 x 1 (a minimised window) is logged and the current one kept; false then.
    bool SetSize(glm::ivec2 pixels);

  private:
    glm::ivec2 size_ = kHeadlessSize;
};

}  // namespace engine
