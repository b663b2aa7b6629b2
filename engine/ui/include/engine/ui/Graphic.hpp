#pragma once
/// Base of everything the canvas draws on an element (one graphic per element). The graphic writes
/// its triangles in its own units around the pivot; the canvas pass maps them to the screen and
/// multiplies their colours by the tint and by the opacity of the canvas groups above.

#include "engine/core/Color.hpp"
#include "engine/core/Fields.hpp"
#include "engine/ui/UiBehaviour.hpp"

#include <glm/vec4.hpp>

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
    void SetColor(const Color& color) { color_ = color; }
    /// Replaces the colour's alpha, keeping red, green and blue.
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// Whether pointers hit this graphic (its rectangle, further narrowed by raycast filters).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    /// A multiplier owned by controls (a button's colour states); white leaves the colour as is.
    const glm::vec4& Tint() const { return tint_; }
    void SetTint(const glm::vec4& tint) { tint_ = tint; }

    /// Writes the graphic's triangles for this frame.
    virtual void PopulateMesh(MeshWriter& writer) = 0;

  protected:
    Graphic() = default;

    Color color_;
    bool raycastTarget_ = true;
    glm::vec4 tint_{1.0f};
};

}  // namespace engine::ui
