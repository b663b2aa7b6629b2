/*
 * Starts routines on a component that survives scene loads and records each handle in the scene or
 * the global list. The scene-loaded event empties the scene list when a load replaces the current
 * scenes, while global routines run on.
 */
#include "tools/RoutinesController.hpp"

namespace Corvane::Tools {

void RoutinesController::OnCreate() {
    AutoCreateSingleton::OnCreate();
    if (!IsInstance()) return;  // a duplicate has destroyed itself
    SetAsDontDestroy();
    GetWorld().onSceneLoaded.Add<&RoutinesController::OnSceneLoaded>(this);
    GetWorld().onSceneUnloaded.Add<&RoutinesController::OnSceneUnloaded>(this);
    // Stays false on a duplicate, so its OnDestroy does not remove handlers it never added.
    subscribed_ = true;
}

void RoutinesController::OnDestroy() {
    if (subscribed_) {
        GetWorld().onSceneLoaded.Remove<&RoutinesController::OnSceneLoaded>(this);
        GetWorld().onSceneUnloaded.Remove<&RoutinesController::OnSceneUnloaded>(this);
    }
    AutoCreateSingleton::OnDestroy();
}

engine::RoutineHandle RoutinesController::StartSceneRoutine(engine::Routine routine) {
    engine::RoutineHandle handle = StartRoutine(std::move(routine));
    _sceneRoutines.push_back(handle);
    return handle;
}

engine::RoutineHandle RoutinesController::StartGlobalRoutine(engine::Routine routine) {
    engine::RoutineHandle handle = StartRoutine(std::move(routine));
    _globalRoutines.push_back(handle);
    return handle;
}

bool RoutinesController::StopRoutine(std::vector<engine::RoutineHandle>& list,
                                     const engine::RoutineHandle& handle) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == handle) {
            // Stopped before the erase, because `handle` may refer to an element of this very
            // list. The qualifier is needed since the two-argument overload hides the base method.
            Component::StopRoutine(handle);
            list.erase(it);
            return true;
        }
    }
    return false;
}

void RoutinesController::StopRoutines(std::vector<engine::RoutineHandle>& list) {
    for (const auto& handle : list) Component::StopRoutine(handle);
    list.clear();
}

void RoutinesController::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode mode) {
    // Additive loads leave scene routines running.
    if (mode == engine::LoadSceneMode::Single) StopSceneRoutines();
}

// Unloading alone stops nothing; scene routines wait for the next Single load.
void RoutinesController::OnSceneUnloaded(engine::Scene&) {}

}  // namespace Corvane::Tools
