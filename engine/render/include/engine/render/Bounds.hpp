#pragma once
/// Axis-aligned boxes and view frustums for culling and batching. World units throughout.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <limits>

namespace engine::render {

struct Aabb {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    /// True until a point has been added.
    bool IsEmpty() const { return min.x > max.x; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    /// Half the size along each axis.
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Aabb& other);
    /// The box around this box after `transform` (an affine matrix). Empty stays empty.
    Aabb Transformed(const glm::mat4& transform) const;
};

/// Six inward-facing planes (a, b, c, d with a·x + b·y + c·z + d >= 0 inside).
class Frustum {
  public:
    /// The frustum of a GL clip-space matrix (projection × view).
    static Frustum FromViewProjection(const glm::mat4& viewProjection);
    /// Conservative: may report boxes just outside a corner as visible. Empty boxes are outside.
    bool Intersects(const Aabb& box) const;

  private:
    std::array<glm::vec4, 6> planes_{};
};

}  // namespace engine::render
