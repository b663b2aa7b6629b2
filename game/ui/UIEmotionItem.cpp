/*
 * Places an emotion icon over a followed transform and animates it in and out. The follow target
 * also decides whether the component is enabled, so setting or clearing it starts or stops the
 * per-frame placement. The canvas and the game camera are looked up once and kept in handles, and
 * every show or hide goes through one shared sequence.
 */
#include "game/ui/UIEmotionItem.hpp"

#include "extensions/UIWorldPoints.hpp"

namespace Corvane::Pilfero::Game::UI {

// Unassigned handles fall back to this component's own object and then to the root's transform, so
// templates may leave them empty.
Corvane::UI::Screens::PanelParts UIEmotionItem::Parts() {
    engine::GameObject* root = _gameObject ? _gameObject.Get() : &GetGameObject();
    engine::Transform* scaled = _rectTransform ? &_rectTransform->GetTransform() : &root->GetTransform();
    return {.owner = *this, .root = root, .canvasGroup = _canvasGroup.Get(), .scaled = scaled};
}

void UIEmotionItem::OnCreate() {
    SetEnabled(false);
    Hide();
}

void UIEmotionItem::OnStart() {
    _uiCamera = Extensions::FindCanvas(GetTransform());
    _gameCamera = Extensions::FindCamera(GetWorld(), Tools::ECameraType::GAME);
}

void UIEmotionItem::SetFollowTransform(engine::Transform* followTransform) {
    _followTransform = followTransform;
    // Clearing the target does not hide the icon; it only stops moving, so callers hide it
    // separately.
    SetEnabled(followTransform != nullptr);
}

void UIEmotionItem::OnLateUpdate(float) {
    if (auto* target = _followTransform.Get()) SetPosition(*target);
}

void UIEmotionItem::SetPosition(engine::Transform& followTransform) {
    // Followed from the frame it is handed out, which may come before its first-frame hook.
    if (!_uiCamera) _uiCamera = Extensions::FindCanvas(GetTransform());
    if (!_gameCamera) _gameCamera = Extensions::FindCamera(GetWorld(), Tools::ECameraType::GAME);
    const auto* canvas = _uiCamera.Get();
    const auto* camera = _gameCamera.Get();
    // Leaves the icon where it was until both the canvas and the camera are found; an empty handle
    // is looked up again on the next call.
    if (canvas == nullptr || camera == nullptr) return;
    Extensions::PlaceOverWorldPoint(GetTransform(), *canvas, *camera, followTransform.Position());
}

void UIEmotionItem::DoShow(Callback callback) {
    _showHideSequence.DoScaleShow(Parts(), std::move(callback));
}

void UIEmotionItem::DoHide(Callback callback) {
    _showHideSequence.DoScaleHide(Parts(), std::move(callback));
}

void UIEmotionItem::Show() {
    _showHideSequence.Show(Parts());
}

void UIEmotionItem::Hide() {
    _showHideSequence.Hide(Parts());
}

}  // namespace Corvane::Pilfero::Game::UI
