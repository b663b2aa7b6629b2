#pragma once
/// Builds a walkable surface from triangles at run time (one tile covering the geometry's bounds).
/// A build takes milliseconds for a level of a few rooms; it allocates freely and is meant for level loads.

#include "engine/navigation/NavMesh.hpp"
#include "engine/navigation/NavMeshBuildSettings.hpp"
#include "engine/navigation/NavMeshGeometry.hpp"

#include <optional>
#include <string_view>

namespace engine {

class NavMeshBuilder {
  public:
    /// [Limit] the voxel grid of one build may hold at most this many columns.
    static constexpr long long kMaxGridCells = 16LL * 1024 * 1024;

    /// The surface, or nothing when the input is malformed, the settings are out of range or no
    /// walkable area remains; the reason is logged as an error naming `sourceName` and the field.
    static std::optional<NavMesh> Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                        std::string_view sourceName = "geometry");
};

}  // namespace engine
