#pragma once
// A valuable: the burglar takes it by standing at it for its invoke time; its worth goes to the
// stage's money. While he is near, its highlight zone sets "interactive" (the highlight animation);
// once taken it plays "take" and hides itself when that animation sends "finish".
//
// Reports: onInvoke(item, false) when taken, then onInvoke(item, true) once hidden. A valuable
// without an animator sends both at once.

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorParameterId.hpp"
#include "extensions/AnimatorCallbacksInvoker.hpp"
#include "game/items/BaseInteractiveZone.hpp"
#include "game/items/BasePlayerInteractiveItem.hpp"

#include <cstdint>
#include <string>

namespace Corvane::Pilfero::Game {

class WorthInteractiveItem : public BasePlayerInteractiveItem {
  public:
    static constexpr int anim_trigger_take = engine::AnimatorParameterId("take");
    static constexpr int anim_bool_interactive = engine::AnimatorParameterId("interactive");
    static constexpr std::string_view anim_empty = "Empty";

    std::int32_t _value = 1;                               ///< the valuable's worth
    engine::Handle<BaseInteractiveZone> _interactiveZone;  ///< detects the burglar for the highlight
    engine::Handle<engine::Animator> _animator;            ///< optional
    engine::Handle<Extensions::AnimatorCallbacksInvoker> _animatorCallbacksInvoker;  ///< optional

    static constexpr auto Fields() {
        using engine::Field;
        using W = WorthInteractiveItem;
        return std::tuple_cat(
            BaseInteractiveItem::Fields(),
            std::make_tuple(Field("_value", &W::_value), Field("_interactiveZone", &W::_interactiveZone),
                            Field("_animator", &W::_animator),
                            Field("_animatorCallbacksInvoker", &W::_animatorCallbacksInvoker)));
    }

    /// The highlight zone's Initialize(), then the item's.
    void Initialize() override;
    /// The item's Restart; the animator (if any) on, "take" reset, "interactive" off, back to the
    /// start of "Empty"; with `full` the highlight zone restarts too.
    void Restart(bool full) override;
    /// The item and its highlight zone; activating also switches the animator on.
    void SetActive(bool value) override;

    std::int32_t GetValue() const { return _value; }
    /// Goes off now, as when the burglar's wait ends, without anyone standing at it; nothing when
    /// it is not active. For test scripts and developer tools.
    void Take();

  protected:
    void OnCreate() override;
    void OnInvoke(bool full) override;
    /// "finish": hidden, onInvoke(item, true). Any other text: nothing.
    virtual void OnAnimatorCallback(const std::string& data);
    /// "interactive" follows the highlight zone.
    virtual void OnDetectPlayers(bool state);
};

}  // namespace Corvane::Pilfero::Game
