#pragma once
/// What the UI canvas hands to the renderer each frame: indexed triangles in screen pixels
/// (origin at the top-left corner, y down), grouped into commands that share a texture and a clip
/// rectangle, in draw order (back to front). The renderer owns no UI logic; the canvas owns no GL.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine::ui {

/// A CPU-side RGBA8 bitmap the renderer uploads on first use and again whenever `version` changes
/// (font atlases grow, procedural sprites are redrawn). `id` is unique for the program's life.
struct TextureSource {
    std::uint64_t id = 0;
    std::uint32_t version = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< width * height * 4 bytes, rows top to bottom
    bool linearFilter = true;
};

struct UiVertex {
    glm::vec2 position;  ///< screen pixels
    glm::vec2 uv;        ///< 0..1 in the command's texture
    glm::vec4 color;     ///< linear RGBA multiplied with the texture
};

struct UiDrawCommand {
    const TextureSource* texture = nullptr;  ///< nullptr draws untextured (white)
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    glm::vec4 clipRect{0.0f, 0.0f, 1e9f, 1e9f};  ///< x, y, width, height in screen pixels
};

struct DrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    /// Keeps the capacity, so a steady UI rebuilds its list without allocating.
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace engine::ui
