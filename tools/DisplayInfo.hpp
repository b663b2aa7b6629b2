#pragma once
// The screen's current resolution in pixels: the one the world is shown on.

#include "engine/core/World.hpp"

#include <utility>

namespace Corvane::Tools {

class DisplayInfo {
  public:
    static std::pair<int, int> GetResolution(const engine::World& world) {
        const auto size = world.GetScreen().Size();
        return {size.x, size.y};
    }
};

}  // namespace Corvane::Tools
