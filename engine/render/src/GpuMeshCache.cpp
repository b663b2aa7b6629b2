/*
 * Keeps a vertex array, a vertex buffer and an index buffer on the GPU for each mesh id. Prepare
 * creates the entry on first use, uploads when the mesh's version has changed and stamps the
 * frame; Evict drops entries that have gone unused for too long. Per-instance data lives in a
 * separate buffer, and BindInstanceAttributes points the bound vertex array at a range of it
 * before a draw.
 */
#include "GpuMeshCache.hpp"

#include "GlOffset.hpp"
#include "Shaders.hpp"
#include "engine/render/FramePlan.hpp"
#include "engine/render/Mesh.hpp"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine::render {

namespace {

constexpr std::size_t kPositionBytes = sizeof(glm::vec3);
constexpr std::size_t kNormalBytes = sizeof(glm::vec3);
constexpr std::size_t kColorBytes = sizeof(Color);
static_assert(sizeof(Color) == 4 * sizeof(float), "colours upload as four floats");

}  // namespace

// Expects the mesh's vertex array and the instance buffer (as GL_ARRAY_BUFFER) to be bound, since
// GL stores the pointers in the one and takes the source from the other. The first instance is
// chosen by byte offset, so the draw call needs no base instance.
void BindInstanceAttributes(std::size_t firstInstance) {
    const std::size_t base = firstInstance * sizeof(InstanceData);
    // A mat4 attribute fills four consecutive locations, one vec4 per column.
    for (unsigned column = 0; column < 4; ++column)
        glVertexAttribPointer(shaders::kModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              GlOffset(base + offsetof(InstanceData, model) + column * sizeof(glm::vec4)));
    glVertexAttribPointer(shaders::kTint, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          GlOffset(base + offsetof(InstanceData, tint)));
}

GpuMesh& GpuMeshCache::Prepare(const Mesh& mesh, std::uint64_t frame) {
    auto [it, inserted] = entries_.try_emplace(mesh.Id());
    GpuMesh& gpu = it->second;
    if (inserted) {
        gpu.vao = GlVertexArray::Create();
        gpu.vertices = GlBuffer::Create();
        gpu.indices = GlBuffer::Create();
        glBindVertexArray(gpu.vao.Get());
        // Covers the matrix columns and the tint. Divisor 1 moves these attributes on once per
        // instance instead of once per vertex. The vertex array remembers this, so it is set up
        // once.
        for (unsigned a = shaders::kModel; a <= shaders::kTint; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
        glBindVertexArray(0);
    }
    if (gpu.version != mesh.Version()) Upload(mesh, gpu);
    gpu.lastUsedFrame = frame;
    return gpu;
}

void GpuMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    const std::size_t n = mesh.VertexCount();
    const std::size_t indexCount = mesh.IndexCount();
    // The vertex array must be bound first: it records the index buffer binding and the attribute
    // pointers set below.
    glBindVertexArray(gpu.vao.Get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.Get());

    // Buffers are updated in place while the data fits (and is not far smaller); dynamic meshes get
    // head room so a cone that gains a few points does not reallocate.
    const std::size_t stride = kPositionBytes + kNormalBytes + kColorBytes;
    // A dynamic mesh of 100 vertices gets room for 100 + 50 + 16 = 166, and the buffer is then
    // kept while the count stays between 41 and 166.
    if (n > gpu.vertexCapacity || n < gpu.vertexCapacity / 4) {
        gpu.vertexCapacity = mesh.IsDynamic() ? n + n / 2 + 16 : n;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.vertexCapacity * stride), nullptr,
                     mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    }
    // Positions, normals and colours lie in three blocks sized by capacity, not by count, so a
    // count change within the capacity does not move them. At capacity 166, with 12 bytes per
    // vec3, normals start at 1992 and colours at 3984.
    const std::size_t normalsAt = gpu.vertexCapacity * kPositionBytes;
    const std::size_t colorsAt = normalsAt + gpu.vertexCapacity * kNormalBytes;
    gpu.hasNormals = mesh.HasNormals();
    gpu.hasColors = mesh.HasColors();
    if (n > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(n * kPositionBytes),
                        mesh.Positions().data());
        if (gpu.hasNormals)
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(normalsAt),
                            static_cast<GLsizeiptr>(n * kNormalBytes), mesh.Normals().data());
        if (gpu.hasColors)
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(colorsAt),
                            static_cast<GLsizeiptr>(n * kColorBytes), mesh.Colors().data());
    }
    glEnableVertexAttribArray(shaders::kPosition);
    glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, 0, GlOffset(0));
    // Missing normals and colours come from the constant attribute values set before drawing.
    if (gpu.hasNormals) {
        glEnableVertexAttribArray(shaders::kNormal);
        glVertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, 0, GlOffset(normalsAt));
    } else {
        // Must be switched off explicitly, as an earlier version of the same mesh may have had
        // normals and left the array enabled.
        glDisableVertexAttribArray(shaders::kNormal);
    }
    if (gpu.hasColors) {
        glEnableVertexAttribArray(shaders::kColor);
        glVertexAttribPointer(shaders::kColor, 4, GL_FLOAT, GL_FALSE, 0, GlOffset(colorsAt));
    } else {
        glDisableVertexAttribArray(shaders::kColor);
    }

    // Same policy as for vertices: 300 dynamic indices reserve 300 + 150 + 48 = 498.
    if (indexCount > gpu.indexCapacity || indexCount < gpu.indexCapacity / 4) {
        gpu.indexCapacity = mesh.IsDynamic() ? indexCount + indexCount / 2 + 48 : indexCount;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(gpu.indexCapacity * sizeof(std::uint32_t)), nullptr,
                     mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    }
    if (indexCount > 0)
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0,
                        static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t)), mesh.Indices().data());
    gpu.indexCount = static_cast<GLsizei>(indexCount);
    // Marks the data as current, so Prepare skips the upload until the mesh's version changes.
    gpu.version = mesh.Version();
    // Unbound so that a later index buffer binding cannot change this mesh's vertex array.
    glBindVertexArray(0);
}

void GpuMeshCache::Evict(std::uint64_t frame, std::uint64_t maxAge) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 100 with maxAge 60 survives frame 160 and goes in 161.
        // References that Prepare returned for an erased entry are no longer valid.
        if (frame > it->second.lastUsedFrame + maxAge)
            it = entries_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine::render
