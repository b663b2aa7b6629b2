/*
 * Checks a triangle mesh and returns the first problem as text, or an empty string when there is
 * none; a mesh without any data passes.
 */
#include "engine/physics/CollisionMesh.hpp"

#include <fmt/format.h>

#include <cmath>

namespace engine {

std::string CollisionMesh::Validate() const {
    if (indices.size() % 3 != 0) return fmt::format("indices: {} is not a multiple of 3", indices.size());
    // With 4 vertices the highest valid index is 3; a larger one would make a reader run past the
    // array.
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (indices[i] >= vertices.size())
            return fmt::format("indices[{}] = {} is not below the vertex count {}", i, indices[i],
                               vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3& v = vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return fmt::format("vertices[{}] is not finite", i);
    }
    return {};
}

}  // namespace engine
