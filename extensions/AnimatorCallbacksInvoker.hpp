#pragma once
/// Relays the animation events of an animated object as events. An animation clip names one of
/// InvokeStringCallback, InvokeIntCallback or InvokeFloatCallback as the event's function, and the
/// matching event is raised with the event's parameter of that kind. Events naming other functions
/// are left to the object's other receivers.

#include "engine/animation/AnimationEventReceiver.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"

#include <string>
#include <string_view>
#include <tuple>

namespace Corvane::Extensions {

class AnimatorCallbacksInvoker : public engine::Component, public engine::IAnimationEventReceiver {
  public:
    static constexpr std::string_view kStringCallback = "InvokeStringCallback";
    static constexpr std::string_view kIntCallback = "InvokeIntCallback";
    static constexpr std::string_view kFloatCallback = "InvokeFloatCallback";

    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_animator", &AnimatorCallbacksInvoker::_animator));
    }

    /// The object's animation controller, for reference; found on the same object when not
    /// authored. Not needed to relay events.
    engine::Handle<engine::Animator> _animator;

    engine::Event<const std::string&> onStringCallback;
    engine::Event<int> onIntCallback;
    engine::Event<float> onFloatCallback;

    void InvokeStringCallback(const std::string& data) { onStringCallback.Raise(data); }
    void InvokeIntCallback(int data) { onIntCallback.Raise(data); }
    void InvokeFloatCallback(float data) { onFloatCallback.Raise(data); }

    void OnAnimationEvent(const engine::AnimationEvent& event) override;

  protected:
    void OnCreate() override;
};

}  // namespace Corvane::Extensions
