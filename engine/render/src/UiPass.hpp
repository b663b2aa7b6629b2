#pragma once
// Draws the UI canvas's draw list over the frame: screen pixels with the origin at the top-left,
// alpha blended, each command clipped by its rectangle. Textures are uploaded on first use and
// again when their version changes. Linear-filtered textures and untextured triangles share one
// atlas (their UVs are mapped into it as the vertices are streamed), so consecutive commands with
// the same clip are drawn in one call whatever their textures; other textures keep their own.

#include "UiAtlas.hpp"
#include "engine/render/gl/GlApi.hpp"
#include "engine/render/gl/GlObject.hpp"
#include "engine/render/gl/ShaderProgram.hpp"
#include "engine/ui/DrawList.hpp"

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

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
    /// What a command draws with: the GL texture and, for the atlas, where its UVs go.
    struct Binding {
        GLuint texture = 0;
        bool inAtlas = false;
        AtlasRegion region;
    };
    GLuint TextureFor(const ui::TextureSource* source, std::uint64_t frame);
    Binding Bind(const ui::TextureSource* source, std::uint64_t frame, bool& startedOver);
    /// Binds every command and writes the vertices to stream, their UVs mapped into the atlas.
    void Prepare(const ui::DrawList& list, std::uint64_t frame);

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
    std::optional<UiAtlas> atlas_;
    std::vector<Binding> bindings_;     // per command of the list being drawn
    std::vector<ui::UiVertex> staged_;  // the list's vertices as streamed
};

}  // namespace engine::render
