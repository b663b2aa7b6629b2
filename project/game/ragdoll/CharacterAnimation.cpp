#include "project/game/ragdoll/CharacterAnimation.hpp"

#include "engine/animation/AnimationSystem.hpp"
#include "game/animation/HumanoidClips.hpp"

#include <initializer_list>
#include <string>

namespace Corvane::Project::Game {

namespace {

struct PoseRule {
    const char* state;
    const char* clip;
    std::initializer_list<const char*> whenTrue;
    std::initializer_list<const char*> whenFalse;
};

}  // namespace

engine::AnimatorController CharacterAnimatorController() {
    engine::AnimatorController controller;
    controller.name = std::string(kCharacterAnimatorController);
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
        {"Idle", "Idle", {}, {"defeat", "victory", "sitting", "sleeping", "move", "alarm", "danger"}},
    };
    for (const PoseRule& rule : rules) {
        controller.states.push_back({rule.state, rule.clip, 1.0f});
        engine::AnimatorTransition transition;
        transition.from = std::string(engine::AnimatorTransition::kAnyState);
        transition.to = rule.state;
        transition.duration = 0.2f;
        for (const char* p : rule.whenTrue) transition.conditions.push_back({p, true});
        for (const char* p : rule.whenFalse) transition.conditions.push_back({p, false});
        controller.transitions.push_back(std::move(transition));
    }
    controller.defaultState = "Idle";
    return controller;
}

void AddCharacterAnimation(engine::AnimationSystem& animation) {
    Corvane::Pilfero::Game::Humanoid::AddStockClips(animation.Clips());
    animation.AddController(CharacterAnimatorController(), "CharacterAnimation");
}

}  // namespace Corvane::Project::Game
