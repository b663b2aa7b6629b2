/*
 * Builds the world's navigation mesh from collected source geometry, and skips the build when the
 * result would repeat the one this surface last installed.
 */
#include "engine/navigation/NavMeshSurface.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/navigation/NavMeshSource.hpp"
#include "engine/navigation/NavigationWorld.hpp"

#include <tuple>

namespace engine {

namespace {

// Compares through the Fields() list, so a setting missing from that list can change without
// causing a rebuild; after the first mismatch the remaining fields are not compared.
bool SameSettings(const NavMeshBuildSettings& a, const NavMeshBuildSettings& b) {
    bool same = true;
    std::apply([&](const auto&... field) { ((same = same && a.*(field.member) == b.*(field.member)), ...); },
               NavMeshBuildSettings::Fields());
    return same;
}

}  // namespace

bool NavMeshSurface::BuildNavMesh() {
    auto* navigation = GetWorld().GetSystem<NavigationWorld>();
    if (navigation == nullptr) {
        log::Error("NavMeshSurface", "BuildNavMesh", "'{}': the world has no NavigationWorld",
                   GetGameObject().Name());
        return false;
    }
    NavMeshGeometry geometry = NavMeshSourceCollector::Collect(GetTransform(), _layerMask, _includeInactive,
                                                               navigation->SourceProviders());
    // Zero means this surface has installed nothing yet. With 3 recorded and 4 reported by the
    // world, it rebuilds even from identical geometry.
    if (installedVersion_ != 0 && navigation->NavMeshVersion() == installedVersion_ &&
        SameSettings(builtWith_, _settings) && geometry.vertices == builtFrom_.vertices &&
        geometry.indices == builtFrom_.indices && geometry.areas == builtFrom_.areas) {
        log::Debug("NavMeshSurface", "BuildNavMesh", "'{}': sources unchanged; the surface stays",
                   GetGameObject().Name());
        return true;
    }
    if (!navigation->Build(geometry, _settings, GetGameObject().Name())) return false;
    // Recorded only after a successful build, so a failed one leaves the earlier record; geometry
    // is moved last, once Build has read it.
    builtFrom_ = std::move(geometry);
    builtWith_ = _settings;
    installedVersion_ = navigation->NavMeshVersion();
    return true;
}

}  // namespace engine
