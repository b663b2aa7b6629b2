#include "extensions/UICircleRaycaster.hpp"

#include "engine/core/GameObject.hpp"

#include <glm/geometric.hpp>

namespace Corvane::Tools {

void UICircleRaycaster::OnCreate() {
    _rectTransform = engine::Handle<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
}

bool UICircleRaycaster::IsRaycastLocationValid(glm::vec2 screenPoint,
                                               const engine::ui::RectTransform& rect) const {
    const engine::ui::RectTransform* own = _rectTransform.Get();
    const engine::ui::RectTransform& element = own != nullptr ? *own : rect;
    glm::vec2 local(0.0f);
    if (!element.ScreenToLocalPoint(screenPoint, local)) return false;  // not laid out, or squashed flat
    // ScreenToLocalPoint answers relative to the pivot; shift to the rectangle's centre.
    local += (element.Pivot() - glm::vec2(0.5f)) * element.LocalRect().size;
    return glm::length(local) < _radius;
}

}  // namespace Corvane::Tools
