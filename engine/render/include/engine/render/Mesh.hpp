#pragma once
/// Triangle mesh data on the CPU: positions, optional normals and vertex colours, and indices.
/// Meshes are shared (`std::shared_ptr<Mesh>`) between renderers; the renderer uploads a mesh on
/// first use and again whenever its `Version()` changes. Rebuilding a mesh every frame (vision
/// cones) reuses the arrays' capacity, so a mesh whose size stays the same does not allocate.
///
/// Winding: a triangle (a, b, c) faces the side that cross(b − a, c − a) points to; seen from that
/// side it runs clockwise on screen.

#include "engine/core/Color.hpp"
#include "engine/render/Bounds.hpp"

#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::render {

class Mesh {
  public:
    explicit Mesh(std::string name = {});
    /// A copy is a new mesh with its own identity (and its own upload).
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) = delete;
    Mesh& operator=(Mesh&&) = delete;
    ~Mesh() = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// Empties every array but keeps their capacity.
    void Clear();
    /// Replaces the positions. Indices that no longer fit are dropped with an error.
    void SetVertices(std::span<const glm::vec3> positions);
    /// [Limit: one per vertex, or none] A mismatched count is refused with an error.
    void SetNormals(std::span<const glm::vec3> normals);
    /// [Limit: one per vertex, or none] Alpha above 1 draws as 1. Without colours vertices are white.
    void SetColors(std::span<const Color> colors);
    /// Replaces every colour with `color` (keeps the count; no allocation).
    void SetAllColors(const Color& color);
    /// [Limit: a multiple of 3, each < vertex count] Bad input is refused with an error and leaves
    /// the mesh without triangles.
    void SetTriangles(std::span<const std::uint32_t> indices);
    /// Smooth normals: each vertex gets the normalised sum of its triangles' (area-weighted) normals.
    void RecalculateNormals();

    /// Writes a mesh's arrays in place, for meshes rebuilt every frame: `Rebuild` sizes the
    /// positions, colours (when asked for) and indices, drops the normals, and hands the arrays
    /// out for writing. Their capacity is kept, so a rebuild no larger than an earlier one
    /// allocates nothing. When the edit ends the indices are checked as `SetTriangles` checks
    /// them (bad ones leave the mesh without triangles, with an error) and the mesh's version moves.
    class Edit {
      public:
        ~Edit();
        Edit(const Edit&) = delete;
        Edit& operator=(const Edit&) = delete;
        Edit(Edit&&) = delete;
        Edit& operator=(Edit&&) = delete;

        std::span<glm::vec3> Positions() const { return mesh_.positions_; }
        /// Empty unless the rebuild asked for colours.
        std::span<Color> Colors() const { return mesh_.colors_; }
        std::span<std::uint32_t> Indices() const { return mesh_.indices_; }

      private:
        friend class Mesh;
        explicit Edit(Mesh& mesh) : mesh_(mesh) {}
        Mesh& mesh_;
    };
    /// [Limit: indexCount a multiple of 3, each index < vertexCount, checked when the edit ends]
    Edit Rebuild(std::size_t vertexCount, std::size_t indexCount, bool withColors);
    /// Makes room for rebuilds up to this size (positions, colours and normals per vertex), so that
    /// none of them allocates; the data is untouched.
    void Reserve(std::size_t vertexCount, std::size_t indexCount);

    std::span<const glm::vec3> Positions() const { return positions_; }
    std::span<const glm::vec3> Normals() const { return normals_; }
    std::span<const Color> Colors() const { return colors_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::size_t VertexCount() const { return positions_.size(); }
    std::size_t IndexCount() const { return indices_.size(); }
    bool HasNormals() const { return !normals_.empty() && normals_.size() == positions_.size(); }
    bool HasColors() const { return !colors_.empty() && colors_.size() == positions_.size(); }

    /// Local-space box around the positions (recomputed lazily after changes).
    const Aabb& Bounds() const;

    /// Hint that the mesh changes every frame (the renderer keeps room to update it in place).
    bool IsDynamic() const { return dynamic_; }
    void SetDynamic(bool dynamic) { dynamic_ = dynamic; }

    /// Unique for the program's life; keys the renderer's upload cache.
    std::uint64_t Id() const { return id_; }
    /// Bumped by every change of the data.
    std::uint64_t Version() const { return version_; }

  private:
    /// False (with an error) when the indices are not whole triangles over the vertices.
    bool CheckTriangles(std::span<const std::uint32_t> indices, const char* method) const;
    void Touch() {
        ++version_;
        boundsDirty_ = true;
    }

    std::string name_;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
    mutable Aabb bounds_;
    mutable bool boundsDirty_ = true;
    bool dynamic_ = false;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace engine::render
