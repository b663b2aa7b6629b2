#pragma once
// The app's monotonic clock for cooldowns and tap windows: the current world's unscaled time (real
// time in a window, frame-stepped time in a headless run, so such runs stay repeatable). It never
// goes back, and neither a stopped game nor a changed wall clock moves it.

#include "engine/core/World.hpp"

#include <chrono>
#include <functional>

namespace Corvane::Tools {

using MonotonicClock = std::function<double()>;

/// Seconds on the app's clock; with no world, seconds of the process's steady clock.
inline double MonotonicSeconds() {
    if (const engine::World* world = engine::World::Current()) return world->GetTime().unscaledTime;
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Corvane::Tools
