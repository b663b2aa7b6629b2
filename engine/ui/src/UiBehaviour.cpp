/*
 * Ties a UI component to its object's RectTransform, added if absent, before OnUiCreate runs, and
 * unties it only after OnUiDestroy.
 */
#include "engine/ui/UiBehaviour.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

void UiBehaviour::OnCreate() {
    GameObject& object = GetGameObject();
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) rect = &object.AddComponent<RectTransform>();
    rect->Link(*this);
    OnUiCreate();
}

void UiBehaviour::OnDestroy() {
    OnUiDestroy();
    if (rect_ != nullptr) rect_->Unlink(*this);
}

}  // namespace engine::ui
