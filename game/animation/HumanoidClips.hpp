#pragma once
/// Stock clips for the humanoid skeleton (HumanoidSkeleton.hpp), simple procedural motions that
/// content can name: "Idle", "Walk", "Run", "Sit", "Sleep", "Alarm", "Danger", "Victory",
/// "Defeat", and "Take" for items.

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimationClipLibrary.hpp"

#include <string_view>

namespace Corvane::Pilfero::Game::Humanoid {

using engine::AnimationClip;
using engine::AnimationClipLibrary;

AnimationClip IdleClip();     ///< breathing, 2 s loop
AnimationClip WalkClip();     ///< 1 s stride loop
AnimationClip RunClip();      ///< 0.6 s stride loop, leaning forward
AnimationClip SitClip();      ///< seated, still
AnimationClip SleepClip();    ///< seated and slumped, slow breathing
AnimationClip AlarmClip();    ///< arms up and shaking
AnimationClip DangerClip();   ///< crouched, creeping sway
AnimationClip VictoryClip();  ///< arms up, hopping
AnimationClip DefeatClip();   ///< head hung, shoulders low

/// An item being taken: `bone` rises 0.6 m while turning once over `duration` seconds (not
/// looping), with an "invoke" event halfway and a "finish" event at the end.
AnimationClip TakeClip(std::string_view bone = "Model", float duration = 0.5f);

/// Adds all of the above under their names.
void AddStockClips(AnimationClipLibrary& library);

}  // namespace Corvane::Pilfero::Game::Humanoid
