#pragma once
/// A component on a graphic's object that narrows where pointers hit it (a circular button). The
/// UI asks every enabled filter on the object after the rectangle test passed; all must agree.

#include <glm/vec2.hpp>

namespace engine::ui {

class RectTransform;

class RaycastFilter {
  public:
    virtual ~RaycastFilter() = default;
    /// `screenPoint` in pixels (origin top-left, y down); `rect` is the hit element's rectangle,
    /// whose ScreenToLocalPoint gives the point relative to its pivot.
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint, const RectTransform& rect) const = 0;
};

}  // namespace engine::ui
