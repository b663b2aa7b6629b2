#pragma once
/// Base of the canvas components that live on a UI element (graphics, groups, masks, layout,
/// effects, controls). On creation it joins the element's RectTransform (adding one when the
/// object has none), so the canvas pass reaches it without searching the object every frame.
/// UI parts take no per-frame calls (OnStart, OnUpdate, ...); the canvas pass drives them. A
/// subclass that needs them overrides TakesFrameCalls.

#include "engine/core/Component.hpp"

namespace engine::ui {

class RectTransform;

class UiBehaviour : public Component {
  public:
    /// The element's rectangle; nullptr before the component was created or after the rectangle
    /// was destroyed.
    RectTransform* GetRectTransform() const { return rect_; }

  protected:
    /// Creation and destruction belong to the joining; subclasses hook in below.
    void OnCreate() final;
    void OnDestroy() final;
    virtual void OnUiCreate() {}
    virtual void OnUiDestroy() {}

    /// Called by the canvas pass each frame for active elements, after the element's own rectangle
    /// was laid out and before its children are (layout groups and sliders place children here).
    virtual void OnCanvasLayout(RectTransform& rect) { (void)rect; }

    bool TakesFrameCalls() const override { return false; }

  private:
    friend class RectTransform;
    friend class CanvasBuilder;
    RectTransform* rect_ = nullptr;
};

}  // namespace engine::ui
