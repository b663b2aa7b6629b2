#pragma once
/// Base of everything the canvas draws on an element (one graphic per element). The graphic writes
/// its triangles in its own units around the pivot; the canvas pass maps them to the screen and
/// multiplies their colours by the tint and by the opacity of the canvas groups above. The canvas
/// pass keeps what a graphic wrote and asks again only when its content changed (every setter that
/// changes what PopulateMesh writes calls SetVerticesDirty) or what the mesh was built from did.

#include "engine/core/Color.hpp"
#include "engine/core/Fields.hpp"
#include "engine/ui/GraphicMesh.hpp"
#include "engine/ui/UiBehaviour.hpp"

#include <glm/vec4.hpp>

#include <cstdint>
#include <tuple>

namespace engine::ui {

class MeshWriter;

class Graphic : public UiBehaviour {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_color", &Graphic::color_),
                               engine::Field("_raycastTarget", &Graphic::raycastTarget_));
    }

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) {
        if (color == color_) return;
        color_ = color;
        SetVerticesDirty();
    }
    /// Replaces the colour's alpha, keeping red, green and blue.
    void SetAlpha(float alpha) {
        if (alpha == color_.a) return;
        color_.a = alpha;
        SetVerticesDirty();
    }

    /// Whether pointers hit this graphic (its rectangle, further narrowed by raycast filters).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    /// A multiplier owned by controls (a button's colour states); white leaves the colour as is.
    const glm::vec4& Tint() const { return tint_; }
    void SetTint(const glm::vec4& tint) { tint_ = tint; }

    /// Writes the graphic's triangles (called by the canvas pass when they need rebuilding).
    virtual void PopulateMesh(MeshWriter& writer) = 0;

    /// Goes up whenever the graphic's own content changes.
    std::uint64_t ContentVersion() const { return contentVersion_; }
    /// A version of what else the mesh is made from (a label's own sprite library); 0 for nothing.
    virtual std::uint64_t SourcesVersion() const { return 0; }
    /// How many times the canvas pass had the mesh rebuilt.
    std::uint64_t MeshRebuilds() const { return meshRebuilds_; }

  protected:
    Graphic() = default;
    /// The mesh is written anew at the next canvas pass.
    void SetVerticesDirty() { ++contentVersion_; }

    Color color_;
    bool raycastTarget_ = true;
    glm::vec4 tint_{1.0f};

  private:
    friend class CanvasBuilder;
    std::uint64_t contentVersion_ = 1;
    std::uint64_t meshRebuilds_ = 0;
    GraphicMesh mesh_;
};

}  // namespace engine::ui
