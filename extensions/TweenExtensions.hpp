#pragma once
/// Tween safety: every caller stops a running tween through SafeKill, so a handle that was never
/// set, or whose tween already ended, is a quiet no-op.

#include "engine/tween/TweenHandle.hpp"

namespace Corvane::Extensions {

/// Ends `tween` when it is present and still active. Without `complete` it stays where it is and
/// its completion callback does not run; with `complete` it first jumps to its end and completes.
/// True when a tween was ended, false for an empty handle or a tween that already ended.
bool SafeKill(const engine::tween::TweenRef& tween, bool complete = false);

/// True when `tween` is present and active.
bool IsSafeActive(const engine::tween::TweenRef& tween);

}  // namespace Corvane::Extensions
