/*
 * Turns pointer events into a pressed flag, a tint on the target graphic and a click event. Down,
 * up and layout all go through ApplyTint, which works the colour out afresh from current state, so
 * a change in a parent CanvasGroup shows at the next canvas layout without a notification.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

bool Button::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && IsInteractableInHierarchy(GetGameObject());
}

void Button::SetColors(const Color& normal, const Color& pressed, const Color& disabled) {
    normalColor_ = normal;
    pressedColor_ = pressed;
    disabledColor_ = disabled;
}

void Button::OnPointerDown(const PointerEventData& data) {
    (void)data;
    pressed_ = IsInteractable();
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData& data) {
    (void)data;
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData& data) {
    (void)data;
    if (IsInteractable()) onClick.Raise();
}

void Button::OnDisable() {
    // A press does not survive disabling. White is the neutral multiplier, so the graphic gets its
    // own colour back and does not keep a state colour.
    pressed_ = false;
    if (Graphic* target = Target(); target != nullptr && transition_ == Transition::ColorTint)
        target->SetTint(glm::vec4(1.0f));
}

void Button::OnCanvasLayout(RectTransform& rect) {
    (void)rect;
    ApplyTint();
}

Graphic* Button::Target() const {
    if (Graphic* target = targetGraphic_.Get()) return target;
    return GetRectTransform() != nullptr ? GetRectTransform()->GetGraphic() : nullptr;
}

void Button::ApplyTint() {
    if (transition_ != Transition::ColorTint) return;
    Graphic* target = Target();
    if (target == nullptr) return;
    // Disabled wins over pressed, so a button that loses interactability while held shows the
    // disabled colour at once.
    const Color& c = !IsInteractable() ? disabledColor_ : (pressed_ ? pressedColor_ : normalColor_);
    target->SetTint(c.ToVec4());
}

}  // namespace engine::ui
