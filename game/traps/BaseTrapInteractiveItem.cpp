/*
 * The trap's life after its effect runs through its animator: OnInvoke fires the take trigger, and
 * the animation's text callback comes back through the relay to end it.
 */
#include "game/traps/BaseTrapInteractiveItem.hpp"

namespace Corvane::Pilfero::Game {

void BaseTrapInteractiveItem::OnCreate() {
    if (auto* relay = _animatorCallbacksInvoker.Get()) {
        relay->onStringCallback.Resubscribe<&BaseTrapInteractiveItem::OnAnimatorCallback>(this);
    }
}

void BaseTrapInteractiveItem::Restart(bool full) {
    BaseEnemyInteractiveItem::Restart(full);
    if (auto* animator = _animator.Get()) {
        // A "take" trigger still pending from earlier use could otherwise start the animation on a
        // freshly placed trap.
        animator->ResetTrigger(anim_trigger_take);
        if (const auto& graph = animator->Controller(); graph && graph->DefaultState() >= 0)
            animator->Play(graph->States()[static_cast<std::size_t>(graph->DefaultState())].name, 0.0f);
    }
}

void BaseTrapInteractiveItem::OnInvoke(bool full) {
    // The base gets false whatever `full` is, because true is reserved for the end of the
    // animation.
    BaseEnemyInteractiveItem::OnInvoke(false);
    if (!full) return;
    if (auto* animator = _animator.Get())
        animator->SetTrigger(anim_trigger_take);
    else
        onInvoke.Raise(this, true);
}

void BaseTrapInteractiveItem::OnAnimatorCallback(const std::string& data) {
    if (data == "finish") onInvoke.Raise(this, true);
}

}  // namespace Corvane::Pilfero::Game
