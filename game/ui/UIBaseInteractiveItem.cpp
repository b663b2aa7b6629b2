/*
 * Binds a marker to one item at a time. SetInteractiveItem moves the onInvokeDelay subscription to
 * the new item and picks the transform to follow; from then on the item's event drives the ring,
 * while OnLateUpdate drives the position. Showing and hiding are separate calls that hand the same
 * Parts to the show/hide sequence, so binding an item does not make the marker appear by itself.
 */
#include "game/ui/UIBaseInteractiveItem.hpp"

#include "extensions/UIWorldPoints.hpp"
#include "game/items/BaseInteractiveItem.hpp"

namespace Corvane::Pilfero::Game::UI {

Corvane::UI::Screens::PanelParts UIBaseInteractiveItem::Parts() {
    // Unset handles fall back to the marker's own object, so a template may leave them empty.
    engine::GameObject* root = _gameObject ? _gameObject.Get() : &GetGameObject();
    engine::Transform* scaled = _rectTransform ? &_rectTransform->GetTransform() : &root->GetTransform();
    return {.owner = *this, .root = root, .canvasGroup = _canvasGroup.Get(), .scaled = scaled};
}

void UIBaseInteractiveItem::OnCreate() {
    // Nothing is followed yet; SetInteractiveItem enables the component once there is an item.
    SetEnabled(false);
    _showHideSequence.Hide(Parts());
}

void UIBaseInteractiveItem::OnStart() {
    _uiCamera = Extensions::FindCanvas(GetTransform());
    _gameCamera = Extensions::FindCamera(GetWorld(), Tools::ECameraType::GAME);
}

BaseInteractiveItem* UIBaseInteractiveItem::GetInteractiveItem() const {
    return _followItem.Get();
}

float UIBaseInteractiveItem::Progress() const {
    const auto* image = _progressImage.Get();
    return image != nullptr ? image->FillAmount() : 0.0f;
}

void UIBaseInteractiveItem::SetProgress(float value) {
    if (auto* image = _progressImage.Get()) image->SetFillAmount(value);
}

void UIBaseInteractiveItem::SetInteractiveItem(BaseInteractiveItem* followItem) {
    SetProgress(0.0f);
    // A reused marker must let go of its old item first, or that item's wait would keep writing to
    // this ring.
    if (auto* previous = _followItem.Get())
        previous->onInvokeDelay.Remove<&UIBaseInteractiveItem::OnItemInvokeDelay>(this);
    _followItem = followItem;
    if (followItem != nullptr) {
        // The view point is optional; without one the marker sits on the item's own transform.
        _followTransform = followItem->GetViewPoint() != nullptr ? followItem->GetViewPoint()
                                                                 : &followItem->GetItemTransform();
        followItem->onInvokeDelay.Resubscribe<&UIBaseInteractiveItem::OnItemInvokeDelay>(this);
    } else {
        _followTransform = nullptr;
    }
    SetEnabled(followItem != nullptr);
}

void UIBaseInteractiveItem::OnItemInvokeDelay(float value, float delay) {
    // A wait of 0.5 out of 2 fills the ring to 0.25. An item without a delay shows a full ring,
    // which also avoids dividing by zero.
    SetProgress(delay > 0.0f ? value / delay : 1.0f);
}

void UIBaseInteractiveItem::OnLateUpdate(float) {
    if (auto* target = _followTransform.Get()) SetPosition(*target);
}

void UIBaseInteractiveItem::SetPosition(engine::Transform& followTransform) {
    // Followed from the frame it is handed out, which may come before its first-frame hook.
    if (!_uiCamera) _uiCamera = Extensions::FindCanvas(GetTransform());
    if (!_gameCamera) _gameCamera = Extensions::FindCamera(GetWorld(), Tools::ECameraType::GAME);
    const auto* canvas = _uiCamera.Get();
    const auto* camera = _gameCamera.Get();
    // Until both canvas and camera are found the marker keeps its place, and the lookup is
    // repeated on the next call.
    if (canvas == nullptr || camera == nullptr) return;
    Extensions::PlaceOverWorldPoint(GetTransform(), *canvas, *camera, followTransform.Position());
}

void UIBaseInteractiveItem::DoShow(Callback callback) {
    _showHideSequence.DoScaleShow(Parts(), std::move(callback));
}

void UIBaseInteractiveItem::DoHide(Callback callback) {
    _showHideSequence.DoScaleHide(Parts(), std::move(callback));
}

}  // namespace Corvane::Pilfero::Game::UI
