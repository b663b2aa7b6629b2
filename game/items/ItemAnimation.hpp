#pragma once
// The animations of the interactive items' templates. Each item's animator drives a child object
// named "Model" (the item's look):
//
//   "Valuable": Empty (at rest) <-> Highlight (bobbing and turning while "interactive" is on);
//               Take (rises and spins, sending "invoke" halfway and "finish" at the end) on the
//               trigger "take".
//   "Trap":     Idle (at rest); Take (jumps and shakes, sending "invoke" and "finish") on "take".
//   "SeatTrap": the same, but its take only rocks and sends "invoke": a seat stays under the
//               resident it holds until the stage restarts.
//
// The events call the items' callbacks relay (InvokeStringCallback) with those texts.

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimatorController.hpp"

#include <string_view>

namespace engine {
class AnimationSystem;
}

namespace Corvane::Pilfero::Game {

inline constexpr std::string_view kValuableAnimatorController = "Valuable";
inline constexpr std::string_view kTrapAnimatorController = "Trap";
inline constexpr std::string_view kSeatTrapAnimatorController = "SeatTrap";
/// The bone the item clips move.
inline constexpr std::string_view kItemModelBone = "Model";

engine::AnimationClip ValuableHighlightClip();  ///< 1.2 s loop
engine::AnimationClip ValuableTakeClip();       ///< 0.6 s
engine::AnimationClip TrapTakeClip();           ///< 0.8 s
engine::AnimationClip SeatTrapTakeClip();       ///< 0.6 s, no "finish"

engine::AnimatorController ValuableAnimatorController();
engine::AnimatorController TrapAnimatorController();
engine::AnimatorController SeatTrapAnimatorController();

/// Adds the item clips and their state machines to `animation`.
void AddItemAnimation(engine::AnimationSystem& animation);

}  // namespace Corvane::Pilfero::Game
