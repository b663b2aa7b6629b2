#pragma once
/// A value between a minimum and a maximum shown by a fill rectangle (its anchors span the filled
/// share of its parent) and an optional handle (anchored at the value). While interactable, a
/// pointer pressed or dragged on it sets the value from the pointer's place along the fill area.

#include "engine/core/Enum.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/UiBehaviour.hpp"

#include <array>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public UiBehaviour, public PointerDownHandler, public DragHandler {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(
            engine::Field("_interactable", &Slider::interactable_),
            engine::Field("_direction", &Slider::direction_), engine::Field("_minValue", &Slider::minValue_),
            engine::Field("_maxValue", &Slider::maxValue_),
            engine::Field("_wholeNumbers", &Slider::wholeNumbers_), engine::Field("_value", &Slider::value_),
            engine::Field("_fillRect", &Slider::fillRect_),
            engine::Field("_handleRect", &Slider::handleRect_));
    }

    /// Raised with the new value when SetValue (or a pointer) changes it.
    Event<float> onValueChanged;

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetRange(float minValue, float maxValue);
    void SetWholeNumbers(bool whole) { wholeNumbers_ = whole; }
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction) { direction_ = direction; }

    /// The value clamped to the range (rounded with whole numbers).
    float Value() const { return Constrain(value_); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0..1 along the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue_ + (maxValue_ - minValue_) * t); }

    void SetFillRect(RectTransform* rect) { fillRect_ = Handle<RectTransform>(rect); }
    void SetHandleRect(RectTransform* rect) { handleRect_ = Handle<RectTransform>(rect); }
    RectTransform* FillRect() const { return fillRect_.Get(); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    /// Places the fill and the handle for the current value (also done every canvas pass).
    void UpdateVisuals();

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

  protected:
    void OnUiCreate() override { UpdateVisuals(); }
    void OnCanvasLayout(RectTransform& rect) override;

  private:
    float Constrain(float value) const;
    void SetFromPointer(glm::vec2 screenPoint);

    bool interactable_ = true;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Handle<RectTransform> fillRect_;
    Handle<RectTransform> handleRect_;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::SliderDirection> {
    static constexpr std::array<std::pair<engine::ui::SliderDirection, std::string_view>, 4> values{
        {{engine::ui::SliderDirection::LeftToRight, "LeftToRight"},
         {engine::ui::SliderDirection::RightToLeft, "RightToLeft"},
         {engine::ui::SliderDirection::BottomToTop, "BottomToTop"},
         {engine::ui::SliderDirection::TopToBottom, "TopToBottom"}}};
};
