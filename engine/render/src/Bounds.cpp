/*
 * Grows axis-aligned boxes, carries them through matrices and tests them against a view frustum
 * for culling. A box is widened by points or by other boxes, turned into a new enclosing box by
 * Transformed, and then checked against six planes taken from a view-projection matrix. An empty
 * box adds nothing to another, transforms to itself and intersects nothing.
 */
#include "engine/render/Bounds.hpp"

#include <glm/glm.hpp>

namespace engine::render {

void Aabb::Encapsulate(const glm::vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Aabb::Encapsulate(const Aabb& other) {
    if (other.IsEmpty()) return;
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Aabb Aabb::Transformed(const glm::mat4& transform) const {
    if (IsEmpty()) return *this;
    // Centre and extents: the new extents are the absolute matrix applied to the old ones.
    const glm::vec3 center = glm::vec3(transform * glm::vec4(Center(), 1.0f));
    const glm::vec3 e = Extents();
    const glm::mat3 m(transform);
    const glm::vec3 extents = glm::abs(m[0]) * e.x + glm::abs(m[1]) * e.y + glm::abs(m[2]) * e.z;
    return Aabb{center - extents, center + extents};
}

Frustum Frustum::FromViewProjection(const glm::mat4& m) {
    // Gribb-Hartmann extraction on the rows of the matrix (glm is column major).
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    Frustum f;
    // A visible clip-space point has x, y and z each between -w and w, so each sum or difference
    // is one of those six inequalities and its normal points inwards.
    f.planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (glm::vec4& p : f.planes_) {
        const float length = glm::length(glm::vec3(p));
        if (length > 0.0f) p /= length;
    }
    return f;
}

bool Frustum::Intersects(const Aabb& box) const {
    if (box.IsEmpty()) return false;
    const glm::vec3 c = box.Center();
    const glm::vec3 e = box.Extents();
    for (const glm::vec4& p : planes_) {
        const glm::vec3 n(p);
        const float radius = glm::dot(glm::abs(n), e);
        // Outside when even the corner furthest along the normal is behind the plane: with normal
        // (1, 0, 0), p.w 5, centre x -7 and extent 1, -2 < -1 rejects the box.
        if (glm::dot(n, c) + p.w < -radius) return false;
    }
    return true;
}

}  // namespace engine::render
