/*
 * Collects source geometry starting from this component's transform and hands it to the world's
 * NavigationWorld, which swaps in the new surface only on success, so a false return leaves the
 * one in use as it was.
 */
#include "engine/navigation/NavMeshSurface.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/navigation/NavMeshSource.hpp"
#include "engine/navigation/NavigationWorld.hpp"

namespace engine {

bool NavMeshSurface::BuildNavMesh() {
    auto* navigation = GetWorld().GetSystem<NavigationWorld>();
    if (navigation == nullptr) {
        log::Error("NavMeshSurface", "BuildNavMesh", "'{}': the world has no NavigationWorld",
                   GetGameObject().Name());
        return false;
    }
    const NavMeshGeometry geometry = NavMeshSourceCollector::Collect(
        GetTransform(), _layerMask, _includeInactive, navigation->SourceProviders());
    return navigation->Build(geometry, _settings, GetGameObject().Name());
}

}  // namespace engine
