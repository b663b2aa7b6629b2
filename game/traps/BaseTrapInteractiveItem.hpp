#pragma once
// A trap: placed on the floor by the player, it acts on a resident who stays in its volume for its
// invoke time, then plays its take animation. When that animation sends "finish" the trap reports
// itself finished (onInvoke(trap, true)), so its placer can return it to its pool; a trap without
// an animator reports that at once.

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorParameterId.hpp"
#include "extensions/AnimatorCallbacksInvoker.hpp"
#include "game/items/BaseEnemyInteractiveItem.hpp"

#include <string>

namespace Corvane::Pilfero::Game {

class BaseTrapInteractiveItem : public BaseEnemyInteractiveItem {
  public:
    static constexpr int anim_trigger_take = engine::AnimatorParameterId("take");

    engine::Handle<engine::Animator> _animator;                                      ///< optional
    engine::Handle<Extensions::AnimatorCallbacksInvoker> _animatorCallbacksInvoker;  ///< optional

    static constexpr auto Fields() {
        using engine::Field;
        using T = BaseTrapInteractiveItem;
        return std::tuple_cat(
            BaseInteractiveItem::Fields(),
            std::make_tuple(Field("_animator", &T::_animator),
                            Field("_animatorCallbacksInvoker", &T::_animatorCallbacksInvoker)));
    }

    /// The resident item's Restart; with an animator, "take" reset and back to its first state.
    void Restart(bool full) override;

  protected:
    void OnCreate() override;
    /// The effect has landed: inactive, onInvoke(trap, false) (it stays visible); with `full`
    /// the take animation starts.
    void OnInvoke(bool full) override;
    /// "finish": onInvoke(trap, true), the trap staying where it is; other texts: nothing.
    virtual void OnAnimatorCallback(const std::string& data);
};

}  // namespace Corvane::Pilfero::Game
