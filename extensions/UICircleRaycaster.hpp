#pragma once
/// A circular hit area for a UI element: pointers hit the element only within `_radius` of its
/// rectangle's centre (whatever the pivot). The radius is in the element's own units, so it scales
/// with the element.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/RaycastFilter.hpp"
#include "engine/ui/RectTransform.hpp"

#include <glm/vec2.hpp>

#include <tuple>

namespace Corvane::Tools {

class UICircleRaycaster : public engine::Component, public engine::ui::RaycastFilter {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_radius", &UICircleRaycaster::_radius));
    }

    /// [element units, > 0] default 50.
    float _radius = 50.0f;

    /// True when `screenPoint` [pixels, origin top-left] lies strictly within `_radius` of the
    /// centre of the element's rectangle. The element's own rectangle is used; `rect` stands in
    /// when this object has none.
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const engine::ui::RectTransform& rect) const override;

  protected:
    void OnCreate() override;

  private:
    engine::Handle<engine::ui::RectTransform> _rectTransform;
};

}  // namespace Corvane::Tools
