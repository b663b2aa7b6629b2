#pragma once
/// Input of a walkable-surface build: world-space triangles, each marked walkable or blocking.

#include "engine/core/Enum.hpp"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// What a triangle contributes to the surface.
enum class NavArea : std::uint8_t {
    Walkable,     ///< may be walked on where its slope and the clearance above it allow
    NotWalkable,  ///< blocks and is never walked on (tops of obstacles)
};

template <>
struct EnumNames<NavArea> {
    static constexpr std::array<std::pair<NavArea, std::string_view>, 2> values{
        {{NavArea::Walkable, "Walkable"}, {NavArea::NotWalkable, "NotWalkable"}}};
};

/// Triangle soup in world space. `indices` holds three vertex indices per triangle; `areas` one
/// entry per triangle.
struct NavMeshGeometry {
    std::vector<glm::vec3> vertices;  ///< [m] world space
    std::vector<int> indices;         ///< 3 per triangle, each in [0, vertices.size())
    std::vector<NavArea> areas;       ///< 1 per triangle

    std::size_t TriangleCount() const { return areas.size(); }
    bool Empty() const { return areas.empty(); }

    /// Appends a mesh whose `meshIndices` refer to `meshVertices`; every new triangle gets `area`.
    void Append(const std::vector<glm::vec3>& meshVertices, const std::vector<int>& meshIndices,
                NavArea area);

    /// Checks sizes, index ranges and finite coordinates. On a fault returns false and fills
    /// `error` with the field and value at fault (e.g. "indices[7] = 12 is out of range (9 vertices)").
    bool Validate(std::string& error) const;
};

/// Checks that `indices` form whole triangles over `vertices` and that every vertex is finite;
/// on a fault fills `error` with the field and value at fault.
bool ValidateTriangles(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
                       std::string& error);

}  // namespace engine
