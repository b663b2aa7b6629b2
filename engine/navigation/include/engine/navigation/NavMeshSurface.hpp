#pragma once
/// The walkable-surface builder of a scene: collects the navigation sources under its own object
/// (filtered by layer; components handled by the NavigationWorld's source providers count as
/// sources) and installs the built surface into the world's NavigationWorld.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/navigation/NavMeshBuildSettings.hpp"
#include "engine/navigation/NavMeshGeometry.hpp"

#include <cstdint>

namespace engine {

class NavMeshSurface final : public Component {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(Field("_settings", &NavMeshSurface::_settings),
                               Field("_layerMask", &NavMeshSurface::_layerMask),
                               Field("_includeInactive", &NavMeshSurface::_includeInactive));
    }

    /// Builds from the sources under this object now. False (logged) when there is no
    /// NavigationWorld or the build fails; the previous surface then stays. When the sources and
    /// settings are exactly those of the surface this component last installed, and that surface
    /// is still the world's, nothing is rebuilt (and the agents walk on undisturbed).
    bool BuildNavMesh();

    NavMeshBuildSettings& Settings() { return _settings; }
    const NavMeshBuildSettings& Settings() const { return _settings; }
    std::uint32_t LayerMask() const { return _layerMask; }
    void SetLayerMask(std::uint32_t mask) { _layerMask = mask; }

  private:
    NavMeshBuildSettings _settings;
    std::uint32_t _layerMask = 0xFFFFFFFFu;
    bool _includeInactive = false;

    // What the surface now installed was built from, to skip rebuilding the same.
    NavMeshGeometry builtFrom_;
    NavMeshBuildSettings builtWith_;
    std::uint64_t installedVersion_ = 0;  // the world's surface version right after that build
};

}  // namespace engine
