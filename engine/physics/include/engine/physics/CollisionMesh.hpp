#pragma once
/// Triangle data for a MeshCollider: positions in the object's local space and three indices per
/// triangle. Shared, immutable once handed to a collider.

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct CollisionMesh {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;  ///< a multiple of 3, each below vertices.size()

    /// Empty when the mesh is usable, otherwise what is wrong with it.
    std::string Validate() const;
};

}  // namespace engine
