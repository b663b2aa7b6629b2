#pragma once
/// A clickable element: raises onClick when a pointer is pressed and released over it without
/// dragging, while it is interactable (its own switch and every canvas group above). With the
/// ColorTint transition its target graphic (the element's own graphic when none is set) is tinted
/// by the normal, pressed and disabled colours.

#include "engine/core/Color.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/UiBehaviour.hpp"

#include <array>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine::ui {

enum class Transition { None, ColorTint };

class Button final : public UiBehaviour,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_interactable", &Button::interactable_),
                               engine::Field("_transition", &Button::transition_),
                               engine::Field("_targetGraphic", &Button::targetGraphic_),
                               engine::Field("_normalColor", &Button::normalColor_),
                               engine::Field("_pressedColor", &Button::pressedColor_),
                               engine::Field("_disabledColor", &Button::disabledColor_));
    }

    Event<> onClick;

    /// The button's own switch.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    /// Own switch, enabled, and no non-interactable canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = Handle<Graphic>(graphic); }
    void SetTransition(Transition transition) { transition_ = transition; }
    void SetColors(const Color& normal, const Color& pressed, const Color& disabled);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

  protected:
    void OnDisable() override;
    void OnCanvasLayout(RectTransform& rect) override;

  private:
    Graphic* Target() const;
    void ApplyTint();

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Handle<Graphic> targetGraphic_;
    Color normalColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    bool pressed_ = false;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::Transition> {
    static constexpr std::array<std::pair<engine::ui::Transition, std::string_view>, 2> values{
        {{engine::ui::Transition::None, "None"}, {engine::ui::Transition::ColorTint, "ColorTint"}}};
};
