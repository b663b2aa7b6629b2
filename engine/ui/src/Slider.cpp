/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle rectangle.
 * Pointer presses and drags are converted to a share of the track, reversed if the direction asks
 * for it, and passed on as a normalized value. Setting a value constrains it before the anchors
 * are updated.
 */
#include "engine/ui/Slider.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

bool Vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

// The rectangle a part of the slider moves in: the part's parent.
RectTransform* AreaOf(const RectTransform* part) {
    if (part == nullptr) return nullptr;
    const Transform* parent = part->GetTransform().Parent();
    return parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    // Reapplies the current value so that it respects the new limits and the visuals follow.
    SetValue(value_);
}

float Slider::Constrain(float value) const {
    // The limits may be given in descending order, but std::clamp needs them ascending.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::NormalizedValue() const {
    if (maxValue_ == minValue_) return 0.0f;
    // Descending limits work too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((Value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    // Compared after constraining: with whole numbers, asking for 2.2 while at 2 raises nothing.
    if (Value() != before) onValueChanged.Raise(Value());
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const int axis = Vertical(direction_) ? 1 : 0;
    const bool reversed = Reversed(direction_);
    if (RectTransform* fill = fillRect_.Get()) {
        glm::vec2 lo = fill->AnchorMin();
        glm::vec2 hi = fill->AnchorMax();
        // Only the sliding axis changes. Reversed at 0.25, the fill spans 0.75 to 1 and the handle
        // sits at 0.75.
        lo[axis] = reversed ? 1.0f - t : 0.0f;
        hi[axis] = reversed ? 1.0f : t;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        glm::vec2 lo = handle->AnchorMin();
        glm::vec2 hi = handle->AnchorMax();
        lo[axis] = hi[axis] = reversed ? 1.0f - t : t;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::OnCanvasLayout(RectTransform& rect) {
    (void)rect;
    UpdateVisuals();
}

void Slider::SetFromPointer(glm::vec2 screenPoint) {
    if (!interactable_ || !IsInteractableInHierarchy(GetGameObject())) return;
    // The track is the parent of the fill, else of the handle, because their anchors are shares of
    // that parent. The slider's own rectangle is the last resort.
    RectTransform* area = AreaOf(fillRect_.Get());
    if (area == nullptr) area = AreaOf(handleRect_.Get());
    if (area == nullptr) area = GetRectTransform();
    glm::vec2 local;
    if (area == nullptr || !area->ScreenToLocalPoint(screenPoint, local)) return;
    const int axis = Vertical(direction_) ? 1 : 0;
    const Rect& r = area->LocalRect();
    // Guards the division below against a track without extent.
    if (r.size[axis] <= 0.0f) return;
    float t = std::clamp((local[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f);
    if (Reversed(direction_)) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    SetFromPointer(data.position);
}
void Slider::OnDrag(const PointerEventData& data) {
    SetFromPointer(data.position);
}

}  // namespace engine::ui
