/*
 * Holds a mesh's vertex arrays and triangle indices and keeps them consistent as they are
 * replaced. Positions come first: normals and colours must match their count, and indices must
 * stay below it. Changes are reported through Touch(), while the id tells one mesh object from
 * another. Bulk edits go through Rebuild(), whose returned Edit checks the result when it is
 * destroyed.
 */
#include "engine/render/Mesh.hpp"

#include "engine/log/Log.hpp"

#include <glm/glm.hpp>

#include <algorithm>
#include <atomic>

namespace engine::render {

namespace {
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    // Relaxed ordering is enough because the ids need only be unique; they publish no other data.
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

Mesh::Mesh(std::string name) : name_(std::move(name)), id_(NextMeshId()) {}

// A copy takes a fresh id, so anything keyed by mesh id treats it as a separate mesh.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_),
      positions_(other.positions_),
      normals_(other.normals_),
      colors_(other.colors_),
      indices_(other.indices_),
      dynamic_(other.dynamic_),
      id_(NextMeshId()) {}

// Unlike copy construction, assignment keeps this mesh's own id, so the new content has to be
// announced with Touch().
Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name_ = other.name_;
    positions_ = other.positions_;
    normals_ = other.normals_;
    colors_ = other.colors_;
    indices_ = other.indices_;
    dynamic_ = other.dynamic_;
    Touch();
    return *this;
}

void Mesh::Clear() {
    positions_.clear();
    normals_.clear();
    colors_.clear();
    indices_.clear();
    Touch();
}

void Mesh::SetVertices(std::span<const glm::vec3> positions) {
    positions_.assign(positions.begin(), positions.end());
    const std::uint32_t count = static_cast<std::uint32_t>(positions_.size());
    // Old triangles may point past a shorter vertex list. With 3 vertices left, an index of 3
    // fails the test and the whole list is dropped. Normals and colours are not resized here, so
    // set them again after changing the count.
    if (std::any_of(indices_.begin(), indices_.end(), [count](std::uint32_t i) { return i >= count; })) {
        log::Error("Mesh", "SetVertices",
                   "mesh '{}': {} vertices are too few for its triangles; triangles dropped", name_, count);
        indices_.clear();
    }
    Touch();
}

void Mesh::SetNormals(std::span<const glm::vec3> normals) {
    // An empty span is accepted and removes the normals.
    if (!normals.empty() && normals.size() != positions_.size()) {
        log::Error("Mesh", "SetNormals", "mesh '{}': {} normals for {} vertices; ignored", name_,
                   normals.size(), positions_.size());
        return;
    }
    normals_.assign(normals.begin(), normals.end());
    Touch();
}

void Mesh::SetColors(std::span<const Color> colors) {
    if (!colors.empty() && colors.size() != positions_.size()) {
        log::Error("Mesh", "SetColors", "mesh '{}': {} colours for {} vertices; ignored", name_,
                   colors.size(), positions_.size());
        return;
    }
    colors_.assign(colors.begin(), colors.end());
    Touch();
}

void Mesh::SetAllColors(const Color& color) {
    colors_.resize(positions_.size());
    std::fill(colors_.begin(), colors_.end(), color);
    Touch();
}

void Mesh::SetTriangles(std::span<const std::uint32_t> indices) {
    // Cleared before the check, so rejected input leaves the mesh without triangles rather than
    // with the old ones.
    indices_.clear();
    Touch();
    if (CheckTriangles(indices, "SetTriangles")) indices_.assign(indices.begin(), indices.end());
}

// Checks whole triangles first, then each index against the vertex count; `method` names the
// caller in the log. An empty list passes.
bool Mesh::CheckTriangles(std::span<const std::uint32_t> indices, const char* method) const {
    if (indices.size() % 3 != 0) {
        log::Error("Mesh", method, "mesh '{}': {} indices is not a multiple of 3; no triangles", name_,
                   indices.size());
        return false;
    }
    const std::uint32_t count = static_cast<std::uint32_t>(positions_.size());
    for (std::uint32_t i : indices)
        if (i >= count) {
            log::Error("Mesh", method, "mesh '{}': index {} out of range (vertex count {}); no triangles",
                       name_, i, count);
            return false;
        }
    return true;
}

// Sizes the arrays for direct writing and hands out an Edit. Normals are dropped, so call
// RecalculateNormals() or SetNormals() afterwards if they are needed.
Mesh::Edit Mesh::Rebuild(std::size_t vertexCount, std::size_t indexCount, bool withColors) {
    // resize() keeps the capacity, so a steady rebuild reuses the arrays it grew before.
    positions_.resize(vertexCount);
    colors_.resize(withColors ? vertexCount : 0);
    indices_.resize(indexCount);
    normals_.clear();
    return Edit(*this);
}

void Mesh::Reserve(std::size_t vertexCount, std::size_t indexCount) {
    positions_.reserve(vertexCount);
    colors_.reserve(vertexCount);
    normals_.reserve(vertexCount);
    indices_.reserve(indexCount);
}

// The indices can be checked only once the caller has finished writing, hence here and not in
// Rebuild().
Mesh::Edit::~Edit() {
    if (!mesh_.CheckTriangles(mesh_.indices_, "Rebuild")) mesh_.indices_.clear();
    mesh_.Touch();
}

void Mesh::RecalculateNormals() {
    normals_.assign(positions_.size(), glm::vec3(0.0f));
    // Writing the bound as t + 2 < size avoids the unsigned underflow that size - 2 would give on
    // an empty list.
    for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
        const std::uint32_t a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
        // The cross product's length is twice the area, so larger triangles weigh more.
        const glm::vec3 n = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (glm::vec3& n : normals_) {
        const float length = glm::length(n);
        // Vertices used by no triangle, or whose face normals cancel out, have no direction to
        // normalise and get straight up instead.
        n = length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    Touch();
}

const Aabb& Mesh::Bounds() const {
    // Computed on demand and cached, so several edits in a row cost one pass over the positions. A
    // mesh without vertices yields a default Aabb.
    if (boundsDirty_) {
        bounds_ = Aabb{};
        for (const glm::vec3& p : positions_) bounds_.Encapsulate(p);
        boundsDirty_ = false;
    }
    return bounds_;
}

}  // namespace engine::render
