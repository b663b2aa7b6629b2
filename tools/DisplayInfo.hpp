#pragma once
// The screen's current resolution in pixels.

#include "engine/platform/Screen.hpp"

#include <utility>

namespace Corvane::Tools {

class DisplayInfo {
  public:
    static std::pair<int, int> GetResolution() {
        const auto size = engine::Screen::Size();
        return {size.x, size.y};
    }
};

}  // namespace Corvane::Tools
