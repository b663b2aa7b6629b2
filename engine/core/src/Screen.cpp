/*
 * Stores the screen size in pixels and refuses anything below 1x1: 0x720 returns false and keeps
 * the old size.
 */
#include "engine/core/Screen.hpp"

#include "engine/log/Log.hpp"

namespace engine {

bool Screen::SetSize(glm::ivec2 pixels) {
    if (pixels.x < 1 || pixels.y < 1) {
        log::Warning("Screen", "SetSize", "{}x{} is not a screen; kept {}x{}", pixels.x, pixels.y, size_.x,
                     size_.y);
        return false;
    }
    size_ = pixels;
    return true;
}

}  // namespace engine
