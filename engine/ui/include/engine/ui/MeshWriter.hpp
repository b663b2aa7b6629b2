#pragma once
/// What a graphic writes its triangles through. Positions are in the element's units around its
/// pivot; the writer maps them to screen pixels, applies effects, tint and group opacity, and
/// appends them to the frame's draw list, extending the previous command while texture and clip
/// stay the same.

#include "engine/ui/DrawList.hpp"
#include "engine/ui/Geometry.hpp"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::ui {

class MeshEffect;
class UiResources;

class MeshWriter {
  public:
    MeshWriter(DrawList& list, std::vector<std::shared_ptr<const TextureSource>>& keepAlive,
               UiResources& resources)
        : list_(list), keepAlive_(keepAlive), resources_(resources) {}

    /// Set up by the canvas pass before each graphic.
    void Begin(const Affine2& screenFromLocal, const Rect& localRect, const glm::vec4& multiplier,
               const glm::vec4& clip, const std::vector<MeshEffect*>& effects, float pixelScale);

    /// The element's rectangle around its pivot [element units].
    const Rect& LocalRect() const { return rect_; }
    /// Screen pixels per canvas unit (text rasterises glyphs at font size times this).
    float PixelScale() const { return pixelScale_; }
    UiResources& Resources() const { return resources_; }

    /// Texture of the triangles that follow; nullptr is plain white.
    void SetTexture(const std::shared_ptr<const TextureSource>& texture) { texture_ = texture; }
    /// Returns the vertex's index for AddTriangle.
    std::uint32_t AddVertex(glm::vec2 local, glm::vec2 uv, const glm::vec4& color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// A rectangle; `uv` is u0, v0 (top), u1, v1 (bottom).
    void AddQuad(const Rect& local, const glm::vec4& uv, const glm::vec4& color);

  private:
    DrawList& list_;
    std::vector<std::shared_ptr<const TextureSource>>& keepAlive_;
    UiResources& resources_;

    Affine2 screenFromLocal_;
    Rect rect_;
    glm::vec4 multiplier_{1.0f};
    glm::vec4 clip_{0.0f, 0.0f, 1e9f, 1e9f};
    std::array<const MeshEffect*, 4> effects_{};
    std::size_t effectCount_ = 0;
    float pixelScale_ = 1.0f;
    std::shared_ptr<const TextureSource> texture_;
};

}  // namespace engine::ui
