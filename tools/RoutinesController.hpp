#pragma once
// Runs routines for plain objects in two groups: scene routines, stopped whenever a scene replaces
// the loaded ones, and global routines, which survive scene loads. The runner survives scene loads.

#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"
#include "tools/AutoCreateSingleton.hpp"

#include <vector>

namespace Corvane::Tools {

class RoutinesController : public AutoCreateSingleton<RoutinesController> {
  public:
    engine::RoutineHandle StartSceneRoutine(engine::Routine routine);
    bool StopSceneRoutine(const engine::RoutineHandle& handle) { return StopRoutine(_sceneRoutines, handle); }
    engine::RoutineHandle StartGlobalRoutine(engine::Routine routine);
    bool StopGlobalRoutine(const engine::RoutineHandle& handle) {
        return StopRoutine(_globalRoutines, handle);
    }
    /// Stops the first element of `list` that is `handle` and removes it; false when it is not there
    /// (a routine that has ended is no longer listed).
    bool StopRoutine(std::vector<engine::RoutineHandle>& list, const engine::RoutineHandle& handle);

    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    void OnSceneUnloaded(engine::Scene& scene);

    /// The routines of each group that are still running; an ended routine's handle is dropped.
    const std::vector<engine::RoutineHandle>& SceneRoutines() const { return Pruned(_sceneRoutines); }
    const std::vector<engine::RoutineHandle>& GlobalRoutines() const { return Pruned(_globalRoutines); }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void StopSceneRoutines() { StopRoutines(_sceneRoutines); }
    void StopGlobalRoutines() { StopRoutines(_globalRoutines); }
    void StopRoutines(std::vector<engine::RoutineHandle>& list);
    /// Drops the handles of routines that have ended, so short routines leave nothing behind.
    static std::vector<engine::RoutineHandle>& Pruned(std::vector<engine::RoutineHandle>& list);

    // Pruning ended handles changes no running routine, so the const views may do it.
    mutable std::vector<engine::RoutineHandle> _sceneRoutines;
    mutable std::vector<engine::RoutineHandle> _globalRoutines;
    bool subscribed_ = false;
};

}  // namespace Corvane::Tools
