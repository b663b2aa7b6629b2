#pragma once
// The animation state machine of the character templates (assets/characters): one state per pose,
// chosen by the nine bool parameters the characters' animator controllers write ("move", "walk",
// "run", "danger", "alarm", "sitting", "sleeping", "victory", "defeat"). The states exclude each
// other, so at most one transition can hold at a time:
//
//     defeat > victory > sitting > sleeping > run > walk (any "move") > alarm > danger > idle

#include "engine/animation/AnimatorController.hpp"

#include <string_view>

namespace engine {
class AnimationSystem;
}

namespace Corvane::Project::Game {

/// The name the character templates' Animator gives as its _controller.
inline constexpr std::string_view kCharacterAnimatorController = "Character";
/// The same state machine for a resident who sleeps where it stands: with no flag set it sleeps
/// instead of standing idle, so it lies asleep from the stage's start until a flag wakes it.
inline constexpr std::string_view kSleepingCharacterAnimatorController = "SleepingCharacter";

/// The state machine as data, over the stock humanoid clips.
engine::AnimatorController CharacterAnimatorController();
engine::AnimatorController SleepingCharacterAnimatorController();

/// Adds the stock humanoid clips and the character state machine to `animation`.
void AddCharacterAnimation(engine::AnimationSystem& animation);

}  // namespace Corvane::Project::Game
