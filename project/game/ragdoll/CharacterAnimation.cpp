/*
 * Builds two animator controllers from one table of pose rules and registers them together with
 * the stock clips. Each rule becomes a state plus a transition into it from any state, with the
 * rule's flags as conditions. The two controllers differ only in name and in the state and clip
 * used at rest.
 */
#include "project/game/ragdoll/CharacterAnimation.hpp"

#include "engine/animation/AnimationSystem.hpp"
#include "game/animation/HumanoidClips.hpp"

#include <initializer_list>
#include <string>

namespace Corvane::Project::Game {

namespace {

// One row of the table: the state to enter, its clip, and the flags that must be on or off. The
// initializer lists do not own their elements, so a rule must not outlive the table it is written
// in.
struct PoseRule {
    const char* state;
    const char* clip;
    std::initializer_list<const char*> whenTrue;
    std::initializer_list<const char*> whenFalse;
};

/// The pose rules over the nine flags; with none set the character is in `restState`, playing
/// `restClip`.
engine::AnimatorController PoseStateMachine(std::string_view controllerName, const char* restState,
                                            const char* restClip) {
    // The flags start false, which matches the last rule, so a new character satisfies the rest
    // state until something sets a flag. For example, with "sitting" and "alarm" both on, Sit
    // holds because "defeat" and "victory" are off, while Alarm fails on its "sitting" condition.
    engine::AnimatorController controller;
    controller.name = std::string(controllerName);
    for (const char* name :
         {"move", "walk", "run", "danger", "alarm", "sitting", "sleeping", "victory", "defeat"})
        controller.parameters.push_back({name, engine::AnimatorParameterType::Bool, false});

    // Each rule also requires every stronger flag to be off, so the rules exclude each other.
    const PoseRule rules[] = {
        {"Defeat", "Defeat", {"defeat"}, {}},
        {"Victory", "Victory", {"victory"}, {"defeat"}},
        {"Sit", "Sit", {"sitting"}, {"defeat", "victory"}},
        {"Sleep", "Sleep", {"sleeping"}, {"defeat", "victory", "sitting"}},
        {"Run", "Run", {"run"}, {"defeat", "victory", "sitting", "sleeping"}},
        {"Walk", "Walk", {"move"}, {"defeat", "victory", "sitting", "sleeping", "run"}},
        {"Alarm", "Alarm", {"alarm"}, {"defeat", "victory", "sitting", "sleeping", "move"}},
        {"Danger", "Danger", {"danger"}, {"defeat", "victory", "sitting", "sleeping", "move", "alarm"}},
        {restState, restClip, {}, {"defeat", "victory", "sitting", "sleeping", "move", "alarm", "danger"}},
    };
    for (const PoseRule& rule : rules) {
        controller.states.push_back({rule.state, rule.clip, 1.0f});
        engine::AnimatorTransition transition;
        // Starting from any state means one transition per pose is enough: nine rules give nine
        // transitions, where linking each pair of states would take 72. A new pose needs its own
        // row and its flag in the off list of every weaker row.
        transition.from = std::string(engine::AnimatorTransition::kAnyState);
        transition.to = rule.state;
        transition.duration = 0.2f;
        for (const char* p : rule.whenTrue) transition.conditions.push_back({p, true});
        for (const char* p : rule.whenFalse) transition.conditions.push_back({p, false});
        controller.transitions.push_back(std::move(transition));
    }
    controller.defaultState = restState;
    return controller;
}

}  // namespace

engine::AnimatorController CharacterAnimatorController() {
    return PoseStateMachine(kCharacterAnimatorController, "Idle", "Idle");
}

// The rest state is called "Asleep" because the table already has a "Sleep" state for the flag;
// both play the "Sleep" clip.
engine::AnimatorController SleepingCharacterAnimatorController() {
    return PoseStateMachine(kSleepingCharacterAnimatorController, "Asleep", "Sleep");
}

// States refer to clips by name, so the clips go in ahead of the controllers.
void AddCharacterAnimation(engine::AnimationSystem& animation) {
    Corvane::Pilfero::Game::Humanoid::AddStockClips(animation.Clips());
    animation.AddController(CharacterAnimatorController(), "CharacterAnimation");
    animation.AddController(SleepingCharacterAnimatorController(), "CharacterAnimation");
}

}  // namespace Corvane::Project::Game
