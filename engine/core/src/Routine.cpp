/*
 * Moves control between nested coroutines and records what a suspended routine waits for. A
 * routine and the routines it awaits share one RoutineState, whose leaf is the innermost
 * coroutine, the one to resume next.
 */
#include "engine/core/Routine.hpp"

#include "engine/core/Time.hpp"
#include "engine/log/Log.hpp"

#include <cmath>

namespace engine {

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& childPromise = child.promise();
    childPromise.state = parent.promise().state;
    childPromise.parent = parent;
    childPromise.state->leaf = child;
    return child;  // the child's first step runs at once
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    // A finished child hands control straight back to its parent. After a failure the parent is
    // not resumed, so an exception in a child ends the whole chain.
    if (promise.parent && promise.state != nullptr && !promise.state->failed) {
        promise.state->leaf = promise.parent;
        return promise.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    if (state != nullptr) state->failed = true;
    try {
        // Rethrowing inside the handler recovers the exception's type, so its message can be
        // logged.
        throw;
    } catch (const std::exception& e) {
        log::Error("Routine", "Step", "a routine threw and was stopped: {}", e.what());
    } catch (...) {
        log::Error("Routine", "Step", "a routine threw an unknown exception and was stopped");
    }
}

namespace {
Routine::WaitAwaiter Suspend(RoutineState* state, RoutineState::Wait wait, double resumeAt) {
    state->wait = wait;
    state->resumeAt = resumeAt;
    // The serial identifies the frame in which the wait began.
    state->waitFrame = state->time->frameSerial;
    return Routine::WaitAwaiter{state};
}
}  // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitNextFrame) noexcept {
    return Suspend(state, RoutineState::Wait::Frame, 0.0);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds w) noexcept {
    // NaN or infinity becomes a wait of 0 s. At game time 10, a wait of 2.5 s gives resumeAt 12.5.
    const float seconds = std::isfinite(w.seconds) ? w.seconds : 0.0f;
    return Suspend(state, RoutineState::Wait::Seconds, state->time->time + seconds);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitSecondsRealtime w) noexcept {
    const float seconds = std::isfinite(w.seconds) ? w.seconds : 0.0f;
    return Suspend(state, RoutineState::Wait::Realtime, state->time->unscaledTime + seconds);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) noexcept {
    auto awaiter = Suspend(state, RoutineState::Wait::Until, 0.0);
    state->condition = std::move(w.condition);
    return awaiter;
}

}  // namespace engine
