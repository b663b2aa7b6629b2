#pragma once
/// What a graphic writes its triangles through. Positions are in the element's units around its
/// pivot; the writer applies the element's effects and keeps the triangles in the graphic's mesh,
/// starting a new run of triangles whenever the texture changes. The canvas pass maps the mesh
/// onto the screen afterwards (GraphicMesh).

#include "engine/ui/DrawList.hpp"
#include "engine/ui/Geometry.hpp"
#include "engine/ui/GraphicMesh.hpp"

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
    explicit MeshWriter(UiResources& resources) : resources_(resources) {}

    /// Set up by the canvas pass before each graphic it rebuilds; clears `target`.
    void Begin(GraphicMesh& target, const Rect& localRect, const std::vector<MeshEffect*>& effects,
               float pixelScale);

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

    /// The active effects of the element, as Begin collected them (at most 4).
    std::size_t EffectCount() const { return effectCount_; }
    const MeshEffect* Effect(std::size_t index) const { return effects_[index]; }

  private:
    UiResources& resources_;
    GraphicMesh* mesh_ = nullptr;

    Rect rect_;
    std::array<const MeshEffect*, 4> effects_{};
    std::size_t effectCount_ = 0;
    float pixelScale_ = 1.0f;
    std::shared_ptr<const TextureSource> texture_;
};

}  // namespace engine::ui
