#pragma once
/// A region of a texture the canvas draws: UVs, its size in pixels and optional 9-slice borders.
/// UV (0, 0) is the first pixel of the texture's rgba rows (the top-left corner); v grows downwards.

#include "engine/ui/DrawList.hpp"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace engine::ui {

struct Sprite {
    std::string name;
    /// nullptr draws plain white.
    std::shared_ptr<const TextureSource> texture;
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  ///< u0, v0 (top), u1, v1 (bottom)
    glm::vec2 size{0.0f};                  ///< [pixels] native size, one canvas unit per pixel
    glm::vec4 border{0.0f};                ///< [pixels] left, bottom, right, top; all 0 = not sliced

    bool HasBorder() const {
        return border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
    }
};

}  // namespace engine::ui
