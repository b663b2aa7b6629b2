#pragma once
// Draws the UI canvas's draw list over the frame: screen pixels with the origin at the top-left,
// alpha blended, each command clipped by its rectangle. Textures are uploaded on first use and
// again when their version changes; consecutive commands with the same texture and clip are drawn
// in one call.

#include "engine/render/gl/GlApi.hpp"
#include "engine/render/gl/GlObject.hpp"
#include "engine/render/gl/ShaderProgram.hpp"

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace engine::ui {
struct DrawList;
struct TextureSource;
}  // namespace engine::ui

namespace engine::render {

class UiPass {
  public:
    explicit UiPass(GlApi api);
    bool IsReady() const { return program_.has_value(); }
    /// Draws `list` into the bound framebuffer of `framebufferSize` pixels; returns the draw calls.
    std::size_t Draw(const ui::DrawList& list, const glm::ivec2& framebufferSize, std::uint64_t frame);
    /// Releases textures unused in the last `maxAge` frames.
    void Evict(std::uint64_t frame, std::uint64_t maxAge);

  private:
    struct UiTexture {
        GlTexture texture;
        std::uint32_t version = 0;
        bool linear = true;
        std::uint64_t lastUsedFrame = 0;
    };
    GLuint TextureFor(const ui::TextureSource* source, std::uint64_t frame);

    std::optional<ShaderProgram> program_;
    GLint projectionLocation_ = -1;
    GLint textureLocation_ = -1;
    GlVertexArray vao_;
    GlBuffer vertices_;
    GlBuffer indices_;
    std::size_t vertexCapacity_ = 0;
    std::size_t indexCapacity_ = 0;
    GlTexture white_;
    std::unordered_map<std::uint64_t, UiTexture> textures_;
};

}  // namespace engine::render
