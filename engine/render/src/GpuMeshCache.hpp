#pragma once
// GPU copies of CPU meshes, keyed by mesh id and refreshed when a mesh's version changes. Each
// mesh has one buffer with its positions, normals and colours one after the other, an index
// buffer and a vertex array whose per-instance attributes are pointed at the frame's instance
// buffer before each draw. Entries unused for a while are released.

#include "engine/render/gl/GlObject.hpp"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace engine::render {

class Mesh;

struct GpuMesh {
    GlVertexArray vao;
    GlBuffer vertices;
    GlBuffer indices;
    std::size_t vertexCapacity = 0;
    std::size_t indexCapacity = 0;
    std::uint64_t version = 0;
    GLsizei indexCount = 0;
    bool hasNormals = false;
    bool hasColors = false;
    std::uint64_t lastUsedFrame = 0;
};

class GpuMeshCache {
  public:
    /// The GPU copy of `mesh`, uploaded or refreshed as needed.
    GpuMesh& Prepare(const Mesh& mesh, std::uint64_t frame);
    /// Releases entries not used in the last `maxAge` frames.
    void Evict(std::uint64_t frame, std::uint64_t maxAge);
    std::size_t Size() const { return entries_.size(); }

  private:
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    std::unordered_map<std::uint64_t, GpuMesh> entries_;
};

/// Points the per-instance attributes of the bound vertex array at `firstInstance` of the bound
/// GL_ARRAY_BUFFER (InstanceData records).
void BindInstanceAttributes(std::size_t firstInstance);

}  // namespace engine::render
