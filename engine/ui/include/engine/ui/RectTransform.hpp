#pragma once
/// The rectangle of a UI element, next to the object's Transform. Sizes and positions are in
/// canvas units (screen pixels divided by the canvas scale factor), y up.
///
/// Anchors are fractions of the parent rectangle (the parent object's RectTransform; a parent
/// without one counts as an empty rectangle at its origin). The element's size is the distance
/// between its anchor points plus `sizeDelta`; its pivot sits `anchoredPosition` away from the
/// anchor reference point (the anchors' rectangle sampled at the pivot).
///
/// The Transform stays the spatial truth for rotation and scale, and its local position mirrors
/// the anchored position: the canvas pass writes it each frame, and code that moves the Transform
/// directly (placing an icon at a world point) moves the anchored position with it.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Geometry.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <tuple>
#include <vector>

namespace engine {
class Transform;
}

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class MeshEffect;
class RectMask;
class UiBehaviour;

class RectTransform final : public Component {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_anchorMin", &RectTransform::anchorMin_),
                               engine::Field("_anchorMax", &RectTransform::anchorMax_),
                               engine::Field("_pivot", &RectTransform::pivot_),
                               engine::Field("_anchoredPosition", &RectTransform::anchoredPosition_),
                               engine::Field("_sizeDelta", &RectTransform::sizeDelta_));
    }

    // --- Authored layout (canvas units; anchors and pivot are fractions 0..1) -----------------
    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(glm::vec2 v) { anchorMax_ = v; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(glm::vec2 v) { pivot_ = v; }
    void SetSizeDelta(glm::vec2 v) { sizeDelta_ = v; }

    /// Follows moves made on the Transform since the last canvas pass.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 v);

    /// Edges relative to the anchors: lower-left and upper-right corner offsets.
    glm::vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
    glm::vec2 OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }
    void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);

    /// The Transform's local scale (tweens of the Transform show up on screen).
    glm::vec3 LocalScale() const;
    void SetLocalScale(glm::vec3 scale);

    /// Puts the pivot on a screen point [pixels, top-left origin, y down], using the parent's
    /// last layout. False (nothing moved) before the parent was laid out.
    bool SetScreenPosition(glm::vec2 screenPoint);

    // --- Results of the last canvas pass ------------------------------------------------------
    /// The rectangle around the pivot in the element's own units (before its scale).
    const Rect& LocalRect() const { return localRect_; }
    /// Axis-aligned bounds on the canvas [canvas units, origin at the canvas's lower-left corner, y up].
    Rect CanvasRect() const;
    /// Axis-aligned bounds on the screen [pixels, origin top-left, y down].
    Rect ScreenRect() const;
    glm::vec2 LocalToScreenPoint(glm::vec2 local) const { return screenFromLocal_.Apply(local); }
    /// The point relative to the pivot in the element's units; false when not laid out or squashed
    /// flat (scale 0).
    bool ScreenToLocalPoint(glm::vec2 screenPoint, glm::vec2& local) const;
    const Affine2& ScreenFromLocal() const { return screenFromLocal_; }
    /// True once a canvas pass placed this element (it was under an active canvas).
    bool IsLaidOut() const { return laidOut_; }
    /// The root canvas of the last pass, or nullptr.
    Canvas* GetCanvas() const { return canvas_.Get(); }

    // --- Parts of the element (set by the components themselves) -----------------------------
    Graphic* GetGraphic() const { return graphic_; }
    CanvasGroup* GetCanvasGroup() const { return group_; }
    RectMask* GetMask() const { return mask_; }
    const std::vector<MeshEffect*>& Effects() const { return effects_; }
    const std::vector<UiBehaviour*>& Behaviours() const { return behaviours_; }

  protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool TakesFrameCalls() const override { return false; }

  private:
    friend class UiBehaviour;
    friend class CanvasBuilder;

    void Link(UiBehaviour& part);
    void Unlink(UiBehaviour& part);
    /// Lays the rectangle out inside `parentRect` (the parent's local rectangle) and mirrors the
    /// anchored position into the Transform.
    void LayoutIn(const Rect& parentRect);
    /// The root of a canvas fills the canvas; its Transform is left alone.
    void LayoutAsCanvasRoot(glm::vec2 canvasSize);
    void SetPlacement(const Affine2& screenFromLocal, const Affine2& canvasFromLocal, Canvas& canvas);

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};

    Rect localRect_{{-50.0f, -50.0f}, {100.0f, 100.0f}};
    glm::vec2 anchorReference_{0.0f};  // in the parent's local space
    glm::vec2 writtenLocal_{0.0f};     // the Transform position the last pass wrote
    bool wrote_ = false;
    bool reportedSecond_ = false;  // a second rectangle on the object was reported
    const Transform* layoutParent_ = nullptr;
    Affine2 screenFromLocal_;
    Affine2 canvasFromLocal_;
    bool laidOut_ = false;
    Handle<Canvas> canvas_;

    Graphic* graphic_ = nullptr;
    CanvasGroup* group_ = nullptr;
    RectMask* mask_ = nullptr;
    Canvas* canvasPart_ = nullptr;  // a Canvas on this element
    std::vector<MeshEffect*> effects_;
    std::vector<UiBehaviour*> behaviours_;
};

}  // namespace engine::ui
