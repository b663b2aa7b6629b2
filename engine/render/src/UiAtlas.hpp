#pragma once
// One GL texture that holds every linear-filtered texture of the UI (font pages, sprite atlases)
// and a white block for untextured triangles, so a screen of text and sprites is drawn with one
// texture bound and its commands merge into few draw calls.
//
// Each source is copied in whole with a one-texel border that repeats its edge, so sampling near
// a source's edge gives what clamping to its own texture gave. Sources are packed in rows; when a
// new one does not fit, the atlas starts over with only what the current frame uses (the caller
// places the frame's sources again). Sources too large for it stay in textures of their own.

#include "engine/render/gl/GlApi.hpp"
#include "engine/render/gl/GlObject.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::ui {
struct TextureSource;
}

namespace engine::render {

/// Maps a source's UV into the atlas: atlasUv = offset + uv * scale.
struct AtlasRegion {
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
    glm::vec2 Apply(glm::vec2 uv) const { return offset + uv * scale; }
};

class UiAtlas {
  public:
    /// Result of placing a source.
    enum class Placed { InAtlas, DoesNotFit, StartedOver };

    /// [texels] the edge of the square atlas; clamped to what the GL allows.
    explicit UiAtlas(int size = 2048);
    GLuint Texture() const { return texture_.Get(); }
    int Size() const { return size_; }
    /// The region of the white block (every UV inside it samples opaque white).
    AtlasRegion White() const;

    /// Places `source` (uploading it on first use and again when its version changed) and sets
    /// `region`. StartedOver means the atlas dropped every source to make room: regions handed out
    /// earlier in this frame are stale and must be asked for again.
    Placed Place(const ui::TextureSource& source, std::uint64_t frame, AtlasRegion& region);
    /// Whether a source can live in the atlas at all (linear filter, valid pixels, small enough).
    bool Accepts(const ui::TextureSource& source) const;
    /// Forgets sources unused in the last `maxAge` frames (their space comes back at the next
    /// start-over).
    void Evict(std::uint64_t frame, std::uint64_t maxAge);
    std::size_t SourceCount() const { return slots_.size(); }

  private:
    struct Slot {
        glm::ivec2 at{0};  // the source's first texel (inside its border)
        glm::ivec2 size{0};
        std::uint32_t version = 0;
        std::uint64_t lastUsedFrame = 0;
    };
    struct Row {
        int y = 0;
        int height = 0;
        int x = 0;
    };

    bool Allocate(glm::ivec2 size, glm::ivec2& at);
    void StartOver();
    /// Copies `width` x `height` RGBA texels with a repeated one-texel border to `at` - (1, 1).
    void Upload(const std::uint8_t* rgba, int width, int height, glm::ivec2 at);
    AtlasRegion RegionOf(const Slot& slot) const;

    GlTexture texture_;
    int size_ = 0;
    std::vector<Row> rows_;
    int nextRowY_ = 0;
    Slot white_;
    std::unordered_map<std::uint64_t, Slot> slots_;
    std::vector<std::uint8_t> staging_;
};

}  // namespace engine::render
