/*
 * Keeps one trap button's charges, price and active flag, and derives from them which panel and
 * which icon show. Setters store the values, CheckAvailable picks the charge or shop panel, and
 * ResetDragPanel puts the icon back and picks its usable or greyed image. A drag runs from
 * OnBeginDrag through OnDrag to OnEndDrag, gated by _isDrag, and each stage raises an event whose
 * listener decides what the drag means. Missing widgets are skipped, so the state stays right
 * without them.
 */
#include "game/ui/UIGameTrapItem.hpp"

#include "project/configs/TrapConfig.hpp"

#include <string>

namespace Corvane::Pilfero::Game::UI {

namespace {
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
}  // namespace

void UIGameTrapItem::SetTrapConfig(const Project::Configs::TrapConfig& trapConfig, bool isTutorLevel) {
    trapConfig_ = &trapConfig;
    itemId_ = trapConfig.GetItemId();
    if (auto* name = _nameText.Get()) name->SetText(trapConfig.GetName());
    if (auto* icon = _iconImage.Get()) {
        icon->SetSprite(trapConfig.GetItemSprite());
        icon->SetNativeSize();
    }
    if (auto* icon = _iconInactiveImage.Get()) {
        icon->SetSprite(trapConfig.GetItemInactiveSprite());
        icon->SetNativeSize();
    }
    // Price and count must both be stored before CheckAvailable, which chooses the panel from
    // them.
    SetPrice(trapConfig.GetPrice());
    SetCount(isTutorLevel ? trapConfig.GetCountOnActivateLevel() : trapConfig.GetCountOnLevel());
    CheckAvailable();
}

void UIGameTrapItem::SetPrice(std::int32_t value) {
    price_ = value;
    if (auto* text = _priceText.Get()) text->SetText(std::to_string(value));
}

void UIGameTrapItem::SetCount(std::int32_t value) {
    count_ = value;
    auto* text = _countText.Get();
    if (text == nullptr) return;
    // A single charge needs no number.
    text->GetGameObject().SetActive(value >= 2);
    if (value >= 2) text->SetText(std::to_string(value));
}

void UIGameTrapItem::CheckAvailable() {
    // Only zero counts as used up: a negative count keeps the button usable, and SetAsUsed never
    // lowers it. With count 0 and price 0 neither panel shows.
    if (count_ != 0) {
        SetShown(_shopPanel.Get(), false);
        SetShown(_countPanel.Get(), true);
    } else {
        SetShown(_countPanel.Get(), false);
        SetShown(_shopPanel.Get(), price_ > 0);
    }
    ResetDragPanel();
}

void UIGameTrapItem::ResetDragPanel() {
    if (auto* container = _iconContainerPanel.Get()) {
        container->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    }
    const bool usable = count_ != 0 && isActive_;
    if (auto* icon = _iconImage.Get()) {
        // Back to white, since SetDragAvailableState leaves its green or red tint on the icon.
        icon->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        icon->SetEnabled(usable);
    }
    if (auto* icon = _iconInactiveImage.Get()) icon->SetEnabled(!usable);
}

void UIGameTrapItem::SetAsUsed() {
    if (isActive_ && count_ > 0) SetCount(count_ - 1);
    CheckAvailable();
}

void UIGameTrapItem::SetDragAvailableState(bool state) {
    if (auto* icon = _iconImage.Get())
        icon->SetColor(state ? engine::Color{0.0f, 1.0f, 0.0f, 1.0f} : engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
}

void UIGameTrapItem::Initialize() {
    _isDrag = false;
    ResetDragPanel();
    CheckAvailable();
}

void UIGameTrapItem::Restart(bool) {
    _isDrag = false;
    ResetDragPanel();
    CheckAvailable();
}

void UIGameTrapItem::SetActive(bool value) {
    isActive_ = value;
    ResetDragPanel();
}

void UIGameTrapItem::SetDragPosition(glm::vec2 screenPosition) {
    auto* container = _iconContainerPanel.Get();
    if (container == nullptr) return;
    container->SetScreenPosition(screenPosition);
    glm::vec3 local = container->GetTransform().LocalPosition();
    // Flattens the icon back onto the container's parent plane, as placing it by screen position
    // may leave a depth.
    local.z = 0.0f;
    container->GetTransform().SetLocalPosition(local);
    // Added after the icon is placed at the pointer anew, so the offset does not pile up from one
    // drag event to the next.
    container->SetAnchoredPosition(container->AnchoredPosition() + _iconContainerDragOffset);
}

void UIGameTrapItem::OnBeginDrag(const engine::ui::PointerEventData& eventData) {
    // A refused start leaves _isDrag false, so the OnDrag and OnEndDrag calls that follow are
    // ignored too.
    if (count_ == 0 || !isActive_) return;
    _isDrag = true;
    SetDragPosition(eventData.position);
    onBeginDrag.Raise(this, eventData.position);
}

void UIGameTrapItem::OnDrag(const engine::ui::PointerEventData& eventData) {
    if (!_isDrag) return;
    SetDragPosition(eventData.position);
    onDrag.Raise(this, eventData.position);
}

void UIGameTrapItem::OnEndDrag(const engine::ui::PointerEventData& eventData) {
    if (!_isDrag) return;
    // The drop is judged with the icon still where it was dragged.
    onEndDrag.Raise(this, eventData.position);
    ResetDragPanel();
    _isDrag = false;
}

}  // namespace Corvane::Pilfero::Game::UI
