/*
 * Starts routines on this component and keeps their handles in a scene list or a global list. A
 * scene loaded in Single mode stops and empties the scene list; additive loads leave both alone.
 * Ended handles are pruned whenever a list is added to, searched or read.
 */
#include "tools/RoutinesController.hpp"

#include <algorithm>

namespace Corvane::Tools {

void RoutinesController::OnCreate() {
    AutoCreateSingleton::OnCreate();
    if (!IsInstance()) return;  // a duplicate has destroyed itself
    SetAsDontDestroy();
    GetWorld().onSceneLoaded.Add<&RoutinesController::OnSceneLoaded>(this);
    GetWorld().onSceneUnloaded.Add<&RoutinesController::OnSceneUnloaded>(this);
    // Stays false on a duplicate, so its OnDestroy leaves the world's events alone.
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
    // A routine that has already ended is not listed. Pruning comes first: with three handles of
    // which two have ended, adding one leaves two.
    if (handle.IsRunning()) Pruned(_sceneRoutines).push_back(handle);
    return handle;
}

engine::RoutineHandle RoutinesController::StartGlobalRoutine(engine::Routine routine) {
    engine::RoutineHandle handle = StartRoutine(std::move(routine));
    if (handle.IsRunning()) Pruned(_globalRoutines).push_back(handle);
    return handle;
}

bool RoutinesController::StopRoutine(std::vector<engine::RoutineHandle>& list,
                                     const engine::RoutineHandle& handle) {
    Pruned(list);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == handle) {
            // Qualified because the two-argument overload in this class hides the inherited one.
            Component::StopRoutine(handle);
            // Erasing invalidates the iterator, so the search must end here.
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

// Returns the same list, so callers can prune and use it in one expression.
std::vector<engine::RoutineHandle>& RoutinesController::Pruned(std::vector<engine::RoutineHandle>& list) {
    std::erase_if(list, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    return list;
}

void RoutinesController::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode mode) {
    if (mode == engine::LoadSceneMode::Single) StopSceneRoutines();
}

void RoutinesController::OnSceneUnloaded(engine::Scene&) {}

}  // namespace Corvane::Tools
