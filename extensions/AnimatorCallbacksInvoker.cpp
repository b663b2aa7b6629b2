/*
 * Compares the event's function name with the three constants in turn and hands on only the
 * parameter that belongs to the matching one; other names fall through without effect, so a
 * misspelt name raises nothing.
 */
#include "extensions/AnimatorCallbacksInvoker.hpp"

#include "engine/core/GameObject.hpp"

#include "engine/animation/AnimationClip.hpp"

namespace Corvane::Extensions {

void AnimatorCallbacksInvoker::OnCreate() {
    if (!_animator) _animator = engine::Handle<engine::Animator>(GetComponent<engine::Animator>());
}

void AnimatorCallbacksInvoker::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.function == kStringCallback)
        InvokeStringCallback(event.stringParameter);
    else if (event.function == kIntCallback)
        InvokeIntCallback(event.intParameter);
    else if (event.function == kFloatCallback)
        InvokeFloatCallback(event.floatParameter);
}

}  // namespace Corvane::Extensions
