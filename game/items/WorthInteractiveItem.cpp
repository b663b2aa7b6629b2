/*
 * Runs a valuable from highlight to disappearance. The zone's detection switches the animator's
 * "interactive" flag, and a completed take reports through the base class before the animation
 * starts. The animation's "finish" text then comes back through the callbacks relay and ends the
 * take, so the two base-class reports are separated by the length of the clip.
 */
#include "game/items/WorthInteractiveItem.hpp"

namespace Corvane::Pilfero::Game {

void WorthInteractiveItem::OnCreate() {
    if (auto* zone = _interactiveZone.Get()) {
        zone->onDetectComponents.Resubscribe<&WorthInteractiveItem::OnDetectPlayers>(this);
    }
    if (auto* relay = _animatorCallbacksInvoker.Get()) {
        relay->onStringCallback.Resubscribe<&WorthInteractiveItem::OnAnimatorCallback>(this);
    }
}

void WorthInteractiveItem::Initialize() {
    if (auto* zone = _interactiveZone.Get()) zone->Initialize();
    BasePlayerInteractiveItem::Initialize();
}

void WorthInteractiveItem::Restart(bool full) {
    BasePlayerInteractiveItem::Restart(full);
    if (auto* animator = _animator.Get()) {
        animator->SetEnabled(true);
        // A "take" set just before the restart and not yet consumed would otherwise play on the
        // restarted item.
        animator->ResetTrigger(anim_trigger_take);
        animator->SetBool(anim_bool_interactive, false);
        animator->Play(anim_empty, 0.0f);
    }
    if (full)
        if (auto* zone = _interactiveZone.Get()) zone->Restart(true);
}

void WorthInteractiveItem::SetActive(bool value) {
    BasePlayerInteractiveItem::SetActive(value);
    if (auto* zone = _interactiveZone.Get()) zone->SetActive(value);
    if (value)
        if (auto* animator = _animator.Get()) animator->SetEnabled(true);
}

void WorthInteractiveItem::Take() {
    if (!IsActive()) return;
    // The running wait is stopped first, so it cannot end later and take the same item again.
    ReleaseCurrentCharacter();
    OnInvoke(true);
}

void WorthInteractiveItem::OnInvoke(bool full) {
    engine::Animator* animator = _animator.Get();
    if (!full) {
        BasePlayerInteractiveItem::OnInvoke(false);
        return;
    }
    // Taken: the worth is counted now; the item hides once its take animation has played, or at
    // once when it has none.
    BasePlayerInteractiveItem::OnInvoke(false);
    if (animator != nullptr)
        animator->SetTrigger(anim_trigger_take);
    else
        BasePlayerInteractiveItem::OnInvoke(true);
}

void WorthInteractiveItem::OnAnimatorCallback(const std::string& data) {
    // Calls the base version directly, because this class's own OnInvoke(true) would report the
    // take again and set the trigger once more.
    if (data == "finish") BasePlayerInteractiveItem::OnInvoke(true);
}

void WorthInteractiveItem::OnDetectPlayers(bool state) {
    if (auto* animator = _animator.Get()) animator->SetBool(anim_bool_interactive, state);
}

}  // namespace Corvane::Pilfero::Game
