/*
 * Builds the items' animation clips and state machines in code and registers them with the
 * animation system through AddItemAnimation. Clips and controllers are tied together by plain
 * strings: a state names its clip, and a transition names its states and its parameter, so a
 * rename has to be made on both sides. Going the other way, events placed in the take clips send
 * short texts to the items' callbacks relay, which is how an item learns how far its animation has
 * got.
 */
#include "game/items/ItemAnimation.hpp"

#include "engine/animation/AnimationSystem.hpp"
#include "engine/animation/ClipBuilder.hpp"
#include "extensions/AnimatorCallbacksInvoker.hpp"

#include <string>

namespace Corvane::Pilfero::Game {

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;

// An event for the items' callbacks relay carrying `text`.
void AddCallback(AnimationClip& clip, float time, const char* text) {
    engine::AnimationEvent event;
    event.time = time;
    event.function = std::string(Extensions::AnimatorCallbacksInvoker::kStringCallback);
    event.stringParameter = text;
    // Appended without sorting; the callers below add their events in rising time order.
    clip.events.push_back(std::move(event));
}

// Builds a transition with exactly one condition. A trigger is passed with `value` true, while a
// bool uses true for the way in and false for the way back.
AnimatorTransition When(std::string from, std::string to, std::string parameter, bool value, float duration) {
    AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.conditions.push_back({std::move(parameter), value});
    transition.duration = duration;
    return transition;
}

AnimatorController TrapController(std::string_view name, const char* takeClip) {
    AnimatorController controller;
    controller.name = std::string(name);
    controller.parameters = {{"take", AnimatorParameterType::Trigger, false}};
    controller.states = {{"Idle", "", 1.0f}, {"Take", takeClip, 1.0f}};
    // Starts from any state and has no blend time, so the take begins at once. No transition leads
    // out of "Take", so getting back to "Idle" is up to whoever drives the animator.
    controller.transitions = {When(std::string(AnimatorTransition::kAnyState), "Take", "take", true, 0.0f)};
    controller.defaultState = "Idle";
    return controller;
}

}  // namespace

AnimationClip ValuableHighlightClip() {
    // The last key, 360 degrees, is the same pose as the first, so the loop restarts without a
    // jump. Each 0.4 s step turns 120 degrees, a steady 300 degrees per second.
    return engine::ClipBuilder("ValuableHighlight", 1.2f, true)
        .Bob(kItemModelBone, glm::vec3(0.0f, 0.12f, 0.0f), glm::vec3(0.0f, 0.08f, 0.0f), 0.0f)
        .Rotate(kItemModelBone, {{0.0f, {0.0f, 0.0f, 0.0f}},
                                 {0.4f, {0.0f, 120.0f, 0.0f}},
                                 {0.8f, {0.0f, 240.0f, 0.0f}},
                                 {1.2f, {0.0f, 360.0f, 0.0f}}})
        .Build();
}

AnimationClip ValuableTakeClip() {
    constexpr float kLength = 0.6f;
    // Two full turns in 0.6 s: each third of the clip (0.2 s) turns 240 degrees, which is 1200
    // degrees per second, four times the highlight's speed.
    AnimationClip clip =
        engine::ClipBuilder("ValuableTake", kLength, false)
            .Move(kItemModelBone, {{0.0f, {0.0f, 0.1f, 0.0f}}, {kLength, {0.0f, 1.2f, 0.0f}}})
            .Rotate(kItemModelBone, {{0.0f, {0.0f, 0.0f, 0.0f}},
                                     {kLength / 3.0f, {0.0f, 240.0f, 0.0f}},
                                     {2.0f * kLength / 3.0f, {0.0f, 480.0f, 0.0f}},
                                     {kLength, {0.0f, 720.0f, 0.0f}}})
            .Build();
    // These land at 0.3 s and 0.6 s. WorthInteractiveItem ignores "invoke" and waits for "finish"
    // to send its second report, so without the "finish" event a taken valuable would never
    // complete.
    AddCallback(clip, kLength * 0.5f, "invoke");
    AddCallback(clip, kLength, "finish");
    return clip;
}

AnimationClip TrapTakeClip() {
    constexpr float kLength = 0.8f;
    AnimationClip clip = engine::ClipBuilder("TrapTake", kLength, false)
                             .Move(kItemModelBone, {{0.0f, {0.0f, 0.0f, 0.0f}},
                                                    {0.2f, {0.0f, 0.35f, 0.0f}},
                                                    {0.4f, {0.0f, 0.0f, 0.0f}},
                                                    {kLength, {0.0f, 0.0f, 0.0f}}})
                             .Swing(kItemModelBone, {0.0f, 0.0f, 12.0f}, 0.0f, {0.0f, 0.0f, 0.0f}, 2)
                             .Build();
    // 0.2 s is the key at which the model is at the top of its jump (0.35 up), so move the two
    // together. The model is down again at 0.4 s and its position then holds until "finish" at 0.8
    // s.
    AddCallback(clip, 0.2f, "invoke");
    AddCallback(clip, kLength, "finish");
    return clip;
}

AnimationClip SeatTrapTakeClip() {
    constexpr float kLength = 0.6f;
    AnimationClip clip = engine::ClipBuilder("SeatTrapTake", kLength, false)
                             .Swing(kItemModelBone, {6.0f, 0.0f, 0.0f}, 0.0f, {0.0f, 0.0f, 0.0f}, 2)
                             .Build();
    AddCallback(clip, 0.1f, "invoke");
    return clip;
}

AnimatorController ValuableAnimatorController() {
    AnimatorController controller;
    // WorthInteractiveItem drives this controller through the names "take", "interactive" and
    // "Empty"; its constants must keep matching the parameters and states here.
    controller.name = std::string(kValuableAnimatorController);
    controller.parameters = {{"take", AnimatorParameterType::Trigger, false},
                             {"interactive", AnimatorParameterType::Bool, false}};
    controller.states = {
        {"Empty", "", 1.0f}, {"Highlight", "ValuableHighlight", 1.0f}, {"Take", "ValuableTake", 1.0f}};
    // "Take" can interrupt both rest and highlight, without a blend. The highlight fades in and
    // out over 0.15 s as "interactive" changes. Nothing leaves "Take";
    // WorthInteractiveItem::Restart plays "Empty" directly instead.
    controller.transitions = {When(std::string(AnimatorTransition::kAnyState), "Take", "take", true, 0.0f),
                              When("Empty", "Highlight", "interactive", true, 0.15f),
                              When("Highlight", "Empty", "interactive", false, 0.15f)};
    controller.defaultState = "Empty";
    return controller;
}

AnimatorController TrapAnimatorController() {
    return TrapController(kTrapAnimatorController, "TrapTake");
}

AnimatorController SeatTrapAnimatorController() {
    return TrapController(kSeatTrapAnimatorController, "SeatTrapTake");
}

void AddItemAnimation(engine::AnimationSystem& animation) {
    // The elements of an initializer list are const and cannot be moved from, so the loop variable
    // is a copy on purpose, and that copy is then moved into the store.
    for (AnimationClip clip :
         {ValuableHighlightClip(), ValuableTakeClip(), TrapTakeClip(), SeatTrapTakeClip()})
        animation.Clips().Add(std::move(clip), "item clips");
    animation.AddController(ValuableAnimatorController(), "ItemAnimation");
    animation.AddController(TrapAnimatorController(), "ItemAnimation");
    animation.AddController(SeatTrapAnimatorController(), "ItemAnimation");
}

}  // namespace Corvane::Pilfero::Game
