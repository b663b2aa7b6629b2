// Routine scheduling: started on a component, stepped once per frame after OnUpdate.
#include "engine/core/World.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>

namespace engine {

// Runs coroutines on behalf of components. StartRoutine runs the first step at once, up to the
// first suspension, and StepRoutines later resumes the innermost coroutine when its wait is over.
// Stopping a suspended routine destroys its frame immediately, while one that is executing is only
// marked and whoever resumed it finishes it. Ended entries stay in routines_ until StepRoutines
// has completed its pass, so indices hold while routines start and stop each other.
RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.GetGameObject().ActiveInHierarchy() || owner.IsDestroyRequested()) {
        log::Warning("World", "StartRoutine", "{}: a routine cannot start on an inactive or destroyed object",
                     owner.GetGameObject().Name());
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    auto handle = routine.Release();
    handle.promise().state = state.get();
    state->root = handle;
    state->leaf = handle;
    state->time = &time_;
    state->owner = &owner;
    state->running = true;
    routines_.push_back(state);

    state->executing = true;
    state->leaf.resume();
    state->executing = false;
    // A routine may end within its first step, in which case the returned handle already refers to
    // a finished one.
    if (handle.done() || state->failed || state->stopRequested) FinishRoutine(*state);
    return RoutineHandle(state);
}

void World::FinishRoutine(RoutineState& state) {
    state.running = false;
    state.condition = nullptr;
    if (state.root) {
        // Destroying the outermost frame also destroys any routine it was waiting for.
        auto root = std::exchange(state.root, {});
        state.leaf = {};
        root.destroy();
    }
}

// Returns false when the handle is empty or the routine has already ended.
bool World::StopRoutine(const RoutineHandle& handle) {
    RoutineState* state = handle.State().get();
    if (state == nullptr || !state->running) return false;
    if (state->executing) {
        // Stopping itself from inside a step: the frame is destroyed once the step returns.
        state->stopRequested = true;
        // Makes it count as stopped at once, although its frame lives until the step returns.
        state->running = false;
        return true;
    }
    FinishRoutine(*state);
    return true;
}

void World::StopRoutines(const Component& owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& state = *routines_[i];
        if (state.owner != &owner || !state.running) continue;
        if (state.executing) {
            state.stopRequested = true;
            state.running = false;
        } else {
            FinishRoutine(state);
        }
    }
}

std::size_t World::RunningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return s->running; }));
}

void World::StepRoutines() {
    const std::uint64_t frame = time_.frameSerial;
    bool anyFinished = false;
    // Routines started during this pass have already had their first step, so the count excludes
    // them.
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
        // Refers to the shared state and not the vector slot, so it stays valid when routines_
        // grows.
        RoutineState& s = *routines_[i];
        if (!s.running || s.executing) {
            anyFinished |= !s.running;
            continue;
        }
        if (s.waitFrame >= frame) continue;  // suspended during this very frame
        bool ready = false;
        switch (s.wait) {
            case RoutineState::Wait::None:
            case RoutineState::Wait::Frame:
                ready = true;
                break;
            // Measured in game time: at a timeScale of 0.5 one second takes about two real ones,
            // and at 0 the wait does not advance. Realtime ignores the scale.
            case RoutineState::Wait::Seconds:
                ready = time_.time >= s.resumeAt;
                break;
            case RoutineState::Wait::Realtime:
                ready = time_.unscaledTime >= s.resumeAt;
                break;
            case RoutineState::Wait::Until:
                ready = s.condition && s.condition();
                break;
        }
        // The condition may itself have stopped this routine, so running is checked again.
        if (!ready || !s.running) continue;
        // Reset before resuming, because the step may set the next wait.
        s.wait = RoutineState::Wait::None;
        s.executing = true;
        s.leaf.resume();
        s.executing = false;
        if (s.stopRequested || s.failed || (s.root && s.root.done())) FinishRoutine(s);
        anyFinished |= !s.running;
    }
    // Erased only after the loop, as removal would shift the entries still to be visited.
    if (anyFinished)
        routines_.erase(
            std::remove_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->running; }),
            routines_.end());
}

}  // namespace engine
