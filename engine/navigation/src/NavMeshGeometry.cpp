/*
 * Gathers triangles from many sources into one indexed mesh with an area per triangle, and checks
 * geometry and build settings before they reach the voxel builder. The collector validates each
 * source and then appends it, so one bad source can be skipped alone; the builder validates the
 * whole again. Each check stops at the first fault and describes it in the error text, which is
 * left alone on success.
 */
#include "engine/navigation/NavMeshGeometry.hpp"
#include "engine/navigation/NavMeshBuildSettings.hpp"

#include <fmt/format.h>

#include <cmath>

namespace engine {

// Does not check its input: the indices must be in range and come in threes, or later triangles
// and areas no longer line up.
void NavMeshGeometry::Append(const std::vector<glm::vec3>& meshVertices, const std::vector<int>& meshIndices,
                             NavArea area) {
    // Taken before the insert, since it must count just the older vertices.
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), meshVertices.begin(), meshVertices.end());
    indices.reserve(indices.size() + meshIndices.size());
    // With 8 vertices already present, index 2 of the new mesh becomes 10.
    for (int i : meshIndices) indices.push_back(base + i);
    areas.insert(areas.end(), meshIndices.size() / 3, area);
}

// Empty lists pass, so a source without triangles is not an error.
bool ValidateTriangles(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
                       std::string& error) {
    if (indices.size() % 3 != 0) {
        error = fmt::format("indices: {} entries is not a whole number of triangles", indices.size());
        return false;
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3& v = vertices[i];
        // A single NaN or infinite coordinate would spoil the bounds and with them the grid size.
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            error = fmt::format("vertices[{}] = ({}, {}, {}) is not finite", i, v.x, v.y, v.z);
            return false;
        }
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // The negative test comes first, because the cast would turn -1 into a huge number.
        if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= vertices.size()) {
            error =
                fmt::format("indices[{}] = {} is out of range ({} vertices)", i, indices[i], vertices.size());
            return false;
        }
    }
    return true;
}

bool NavMeshGeometry::Validate(std::string& error) const {
    if (!ValidateTriangles(vertices, indices, error)) return false;
    // The division is exact here, as a partial triangle has been refused already.
    if (areas.size() != indices.size() / 3) {
        error = fmt::format("areas: {} entries for {} triangles", areas.size(), indices.size() / 3);
        return false;
    }
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (areas[i] != NavArea::Walkable && areas[i] != NavArea::NotWalkable) {
            error = fmt::format("areas[{}] = {} is not a known area", i, static_cast<int>(areas[i]));
            return false;
        }
    }
    return true;
}

namespace {
// Both ends are allowed, so a minimum of 0 accepts 0.
bool InRange(float value, float low, float high) {
    return std::isfinite(value) && value >= low && value <= high;
}
}  // namespace

bool NavMeshBuildSettings::Validate(std::string& error) const {
    struct Check {
        const char* name;
        float value;
        float low;
        float high;
    };
    const float big = 1.0e6f;
    // The sizes used as divisors start at 0.001, so the voxel conversions never divide by zero.
    const Check checks[] = {
        {"agentRadius", agentRadius, 0.001f, 100.0f},
        {"agentHeight", agentHeight, 0.001f, 100.0f},
        {"agentMaxClimb", agentMaxClimb, 0.0f, 100.0f},
        {"agentMaxSlope", agentMaxSlope, 0.0f, 89.0f},
        {"cellSize", cellSize, 0.001f, 100.0f},
        {"cellHeight", cellHeight, 0.001f, 100.0f},
        {"minRegionArea", minRegionArea, 0.0f, big},
        {"mergeRegionArea", mergeRegionArea, 0.0f, big},
        {"maxEdgeLength", maxEdgeLength, 0.0f, big},
        {"maxEdgeError", maxEdgeError, 0.0f, big},
        {"detailSampleDistance", detailSampleDistance, 0.0f, big},
        {"detailSampleMaxError", detailSampleMaxError, 0.0f, big},
    };
    for (const Check& c : checks) {
        if (!InRange(c.value, c.low, c.high)) {
            error = fmt::format("{} = {} is outside [{}, {}]", c.name, c.value, c.low, c.high);
            return false;
        }
    }
    // The voxel counts derived from the agent must fit the library's limits.
    if (agentHeight / cellHeight < 3.0f) {
        // Recast needs at least three cells of headroom: 0.5 m at 0.25 m cells is 2 and is
        // refused, 0.75 m is just enough.
        error = fmt::format("agentHeight = {} is less than three cellHeight ({})", agentHeight, cellHeight);
        return false;
    }
    // Height 60 at cellHeight 0.25 is 240 cells and passes; 64 gives 256 and is refused, although
    // both lie within the table's range.
    if (agentRadius / cellSize >= 254.0f || agentHeight / cellHeight >= 254.0f ||
        agentMaxClimb / cellHeight >= 254.0f) {
        error = "agentRadius, agentHeight or agentMaxClimb spans more than 254 cells";
        return false;
    }
    return true;
}

}  // namespace engine
