/*
 * Completes a step from its valuable's onInvoke. Initialize makes the subscription whether or not
 * the step is active, so an early take counts, and CanActivate then refuses the step.
 */
#include "project/game/tutorial/LevelTutorWorthItem.hpp"

namespace Corvane::Pilfero::Game {

void LevelTutorWorthItem::Initialize() {
    if (auto* item = _worthInteractiveItem.Get()) {
        item->onInvoke.Resubscribe<&LevelTutorWorthItem::OnItemInvoke>(this);
    }
    if (auto* arrow = _arrowItem.Get()) arrow->Initialize();
    onComplete.Clear();
    Restart(false);
}

void LevelTutorWorthItem::Restart(bool full) {
    if (auto* item = _worthInteractiveItem.Get()) {
        engine::Transform& step = _transform ? *_transform : GetTransform();
        step.SetPosition(item->GetItemTransform().Position());
    }
    // A partial restart leaves the arrow as it was; the flags below are cleared either way.
    if (full)
        if (auto* arrow = _arrowItem.Get()) arrow->Restart(true);
    isActive_ = false;
    isComplete_ = false;
}

void LevelTutorWorthItem::SetActive(bool value) {
    // With no valuable assigned the step stays inactive and its arrow hidden, even when asked to
    // activate.
    const bool active = value && _worthInteractiveItem;
    if (auto* arrow = _arrowItem.Get()) arrow->SetActive(active);
    isActive_ = active;
}

void LevelTutorWorthItem::OnItemInvoke(BaseInteractiveItem*, bool full) {
    // The valuable reports once when taken and once more when its take animation ends.
    if (full || isComplete_) return;
    OnCompleteInvoke();
}

}  // namespace Corvane::Pilfero::Game
