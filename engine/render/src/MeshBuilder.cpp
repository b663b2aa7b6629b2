/*
 * Builds flat-shaded geometry from simple solids and hands it over as a Mesh. Each shape is cut
 * into quads or triangles, turned to face outward in its own space, then placed by the current
 * transform and appended. Triangles do not share vertices, so each keeps its own normal and
 * colour. Shapes accumulate until Clear(), and a transform affects only what is added after it is
 * set.
 */
#include "engine/render/procedural/MeshBuilder.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::render {

void MeshBuilder::SetTransform(const glm::mat4& transform) {
    transform_ = transform;
    // A negative determinant of the 3x3 part means the transform mirrors, for example a scale of
    // (-1, 1, 1). The translation plays no part in this.
    mirrored_ = glm::determinant(glm::mat3(transform)) < 0.0f;
}

// Takes corners already in final space. The normal follows from their order, so the winding must
// be settled before this call.
void MeshBuilder::AddPlacedTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                    const Color& color) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    // The negated comparison also rejects a NaN length, which `length <= 1e-12f` would let
    // through.
    if (!(length > 1e-12f)) return;  // degenerate: nothing to see
    // Read before the insert, since it is the index of the first new corner: with 6 vertices
    // present the triangle uses 6, 7 and 8.
    const auto base = static_cast<std::uint32_t>(positions_.size());
    positions_.insert(positions_.end(), {a, b, c});
    normals_.insert(normals_.end(), 3, n / length);
    colors_.insert(colors_.end(), 3, color);
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void MeshBuilder::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                              const Color& color) {
    // A mirroring transform turns the winding inside out; swapping two corners restores it.
    if (mirrored_)
        AddPlacedTriangle(Place(a), Place(c), Place(b), color);
    else
        AddPlacedTriangle(Place(a), Place(b), Place(c), color);
}

void MeshBuilder::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                          const glm::vec3& outward, const Color& color) {
    // Decides from the first three corners whether the order given faces `outward`, and reverses
    // it if not. Those three must therefore span an area. Both vectors are in untransformed space;
    // AddTriangle() deals with mirroring afterwards.
    if (glm::dot(glm::cross(b - a, c - a), outward) >= 0.0f) {
        AddTriangle(a, b, c, color);
        AddTriangle(a, c, d, color);
    } else {
        AddTriangle(a, c, b, color);
        AddTriangle(a, d, c, color);
    }
}

void MeshBuilder::AddBox(const glm::vec3& center, const glm::vec3& size, const Color& color,
                         const glm::quat& rotation) {
    const glm::vec3 h = size * 0.5f;
    auto corner = [&](float x, float y, float z) {
        return center + rotation * glm::vec3(x * h.x, y * h.y, z * h.z);
    };
    const std::array<glm::vec3, 3> axes = {rotation * glm::vec3(1, 0, 0), rotation * glm::vec3(0, 1, 0),
                                           rotation * glm::vec3(0, 0, 1)};
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {-1.0f, 1.0f}) {
            // The face at s along `axis`, spanned by the two other axes.
            glm::vec3 p[4];
            const float uv[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int k = 0; k < 4; ++k) {
                float c3[3];
                // The other two axes follow cyclically. For axis 1 and s = 1, y is fixed at 1
                // while z takes uv[k][0] and x takes uv[k][1], so the four corners go round the
                // top face.
                c3[axis] = s;
                c3[(axis + 1) % 3] = uv[k][0];
                c3[(axis + 2) % 3] = uv[k][1];
                p[k] = corner(c3[0], c3[1], c3[2]);
            }
            AddQuad(p[0], p[1], p[2], p[3], axes[static_cast<std::size_t>(axis)] * s, color);
        }
}

// Builds a ring of side faces around the rotated y axis, with caps where the radius is not near
// zero. `baseCenter` is the middle of the bottom, not of the solid.
void MeshBuilder::AddFrustum(const glm::vec3& baseCenter, float bottomRadius, float topRadius, float height,
                             int sides, const Color& color, const glm::quat& rotation) {
    // Fewer than three sides would enclose no volume.
    sides = std::max(3, sides);
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    const glm::vec3 top = baseCenter + up * height;
    // Corner i lies at i / sides of a full turn, starting at local +z and moving towards +x. With
    // 4 sides, corner 1 is at +x, and corner 4 comes back to corner 0 to close the ring.
    auto ring = [&](float radius, float y, int i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        return baseCenter + rotation * glm::vec3(std::sin(a) * radius, y, std::cos(a) * radius);
    };
    for (int i = 0; i < sides; ++i) {
        const glm::vec3 b0 = ring(bottomRadius, 0.0f, i), b1 = ring(bottomRadius, 0.0f, i + 1);
        const glm::vec3 t0 = ring(topRadius, height, i), t1 = ring(topRadius, height, i + 1);
        // Points from the middle of the axis to the middle of this side face, which is enough to
        // choose the winding.
        const glm::vec3 outward = (b0 + b1 + t0 + t1) * 0.25f - (baseCenter + top) * 0.5f;
        // A top radius near zero makes a cone: one triangle per side up to the shared tip, and no
        // top cap.
        if (topRadius > 1e-6f)
            AddQuad(b0, b1, t1, t0, outward, color);
        else if (glm::dot(glm::cross(b1 - b0, top - b0), outward) >= 0.0f)
            AddTriangle(b0, b1, top, color);
        else
            AddTriangle(b0, top, b1, color);
        // Each side adds one wedge of the bottom cap, wound to face down the axis.
        if (bottomRadius > 1e-6f) {
            if (glm::dot(glm::cross(b1 - baseCenter, b0 - baseCenter), -up) >= 0.0f)
                AddTriangle(baseCenter, b1, b0, color);
            else
                AddTriangle(baseCenter, b0, b1, color);
        }
        if (topRadius > 1e-6f) {
            if (glm::dot(glm::cross(t0 - top, t1 - top), up) >= 0.0f)
                AddTriangle(top, t0, t1, color);
            else
                AddTriangle(top, t1, t0, color);
        }
    }
}

void MeshBuilder::AddPrism(const glm::vec3& center, float radius, float height, int sides, const Color& color,
                           const glm::quat& rotation) {
    // Moves from the centre to the base along the rotated axis, because AddFrustum() starts at the
    // bottom.
    AddFrustum(center - rotation * glm::vec3(0, height * 0.5f, 0), radius, radius, height, sides, color,
               rotation);
}

void MeshBuilder::AddBipyramid(const glm::vec3& center, float radius, float halfHeight, int sides,
                               const Color& color) {
    sides = std::max(3, sides);
    const glm::vec3 tips[2] = {center + glm::vec3(0, halfHeight, 0), center - glm::vec3(0, halfHeight, 0)};
    for (int i = 0; i < sides; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 p0 = center + glm::vec3(std::sin(a0), 0, std::cos(a0)) * radius;
        const glm::vec3 p1 = center + glm::vec3(std::sin(a1), 0, std::cos(a1)) * radius;
        // Each edge of the middle ring makes one triangle to the upper tip and one to the lower.
        // Their windings are opposite, so each is tested against its own outward direction.
        for (const glm::vec3& tip : tips) {
            const glm::vec3 outward = (p0 + p1 + tip) / 3.0f - center;
            if (glm::dot(glm::cross(p1 - p0, tip - p0), outward) >= 0.0f)
                AddTriangle(p0, p1, tip, color);
            else
                AddTriangle(p0, tip, p1, color);
        }
    }
}

void MeshBuilder::AddSphere(const glm::vec3& center, const glm::vec3& radii, int rings, int segments,
                            const Color& color) {
    // Two rings and three segments are the least that still give a closed solid.
    rings = std::max(2, rings);
    segments = std::max(3, segments);
    // Ring 0 is the +y pole and the last ring the -y pole; with 4 rings, ring 2 is the equator.
    // Separate radii per axis turn the sphere into an ellipsoid.
    auto point = [&](int ring, int segment) {
        const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        const float azimuth =
            glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
        return center + radii * glm::vec3(std::sin(polar) * std::sin(azimuth), std::cos(polar),
                                          std::sin(polar) * std::cos(azimuth));
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1),
                            d = point(r + 1, s);
            const glm::vec3 outward = (a + b + c + d) * 0.25f - center;
            // At the poles two corners meet, and passing them first would give AddQuad() no area
            // to judge the winding by. Repeating d makes the second triangle degenerate, so
            // AddPlacedTriangle() drops it.
            if (r == 0)
                AddQuad(a, c, d, d, outward, color);  // the pole: a and b coincide
            else if (r == rings - 1)
                AddQuad(a, b, d, d, outward, color);  // c and d coincide
            else
                AddQuad(a, b, c, d, outward, color);
        }
}

void MeshBuilder::WriteTo(Mesh& mesh) const {
    // Clearing first keeps the mesh's old indices from being checked against the new positions.
    // Positions must then precede the other arrays, which are checked against their count.
    mesh.Clear();
    mesh.SetVertices(positions_);
    mesh.SetNormals(normals_);
    mesh.SetColors(colors_);
    mesh.SetTriangles(indices_);
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    WriteTo(*mesh);
    return mesh;
}

// The transform stays as it was; only the collected geometry goes.
void MeshBuilder::Clear() {
    positions_.clear();
    normals_.clear();
    colors_.clear();
    indices_.clear();
}

}  // namespace engine::render
