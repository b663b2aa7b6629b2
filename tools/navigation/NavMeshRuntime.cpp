/*
 * Builds the surface on enable and again from a routine, both through BuildNavMesh, so an unset
 * handle can be logged twice for one enable.
 */
#include "tools/navigation/NavMeshRuntime.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"

namespace Corvane::Tools {

void NavMeshRuntime::OnEnable() {
    BuildNavMesh();
    StartRoutine(BuildAgainNextFrame());
}

engine::Routine NavMeshRuntime::BuildAgainNextFrame() {
    co_await engine::WaitSeconds{0.0f};
    // Looks the surface up afresh, so no pointer is held across the wait.
    BuildNavMesh();
}

void NavMeshRuntime::BuildNavMesh() {
    engine::NavMeshSurface* surface = _navMeshSurface.Get();
    if (surface == nullptr) {
        engine::log::Error("NavMeshRuntime", "BuildNavMesh",
                           "{}: _navMeshSurface is not set; nothing is built", GetGameObject().Name());
        return;
    }
    surface->BuildNavMesh();  // failures are logged by the surface; the previous surface stays
}

}  // namespace Corvane::Tools
