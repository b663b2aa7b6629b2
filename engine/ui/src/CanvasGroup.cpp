/*
 * Walks from the object up to the root, where the nearest enabled group that refuses input or
 * ignores its parents settles the answer.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace engine::ui {

bool IsInteractableInHierarchy(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
        if (group == nullptr || !group->IsActiveAndEnabled()) continue;
        // Tested before the ignore flag, so a group with both settings still refuses.
        if (!group->Interactable()) return false;
        if (group->IgnoreParentGroups()) return true;
    }
    return true;
}

}  // namespace engine::ui
