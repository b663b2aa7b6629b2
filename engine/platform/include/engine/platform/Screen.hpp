#pragma once
/// The size of the screen the game draws to, in pixels. The window backend keeps it current; a
/// headless run reports a phone-sized portrait screen.

#include <glm/vec2.hpp>

namespace engine {

class Screen {
  public:
    static glm::ivec2 Size() { return size_; }
    static void SetSize(glm::ivec2 size) { size_ = size; }
    static constexpr glm::ivec2 kHeadlessSize{1080, 1920};

  private:
    static inline glm::ivec2 size_ = kHeadlessSize;
};

}  // namespace engine
