/*
 * Cuts draw calls by joining small dynamic transparent meshes of one material into a single mesh
 * in world space. Merge walks a pass's draws, which must already be sorted into drawing order, and
 * pulls later draws forward to an earlier one where their screen boxes show that the order does
 * not matter. Build then bakes the chosen members into a pooled mesh. The list members_ carries
 * the choice from Merge to Build, and used_ marks how much of the pool is taken.
 */
#include "engine/render/DynamicBatcher.hpp"

#include <glm/glm.hpp>

#include <algorithm>

namespace engine::render {

// The vertex limit applies to a single source mesh, not to the merged result.
bool DynamicBatcher::Mergeable(const TransparentDraw& draw) const {
    const Mesh* mesh = draw.mesh.mesh;
    return !draw.isParticles && mesh != nullptr && draw.mesh.material != nullptr &&
           draw.mesh.instanceCount == 1 && mesh->IsDynamic() && mesh->VertexCount() <= kMaxVertices &&
           mesh->IndexCount() > 0;
}

// Bounds a draw in normalised device coordinates as (min x, min y, max x, max y). Where no useful
// bound exists, the box covers everything, which blocks any draw from being moved across it.
glm::vec4 DynamicBatcher::ScreenBox(const TransparentDraw& draw, const glm::mat4& viewProjection,
                                    const std::vector<InstanceData>& instances) const {
    const glm::vec4 everything(-1e30f, -1e30f, 1e30f, 1e30f);
    if (draw.isParticles || draw.mesh.mesh == nullptr || draw.mesh.instanceCount != 1) return everything;
    const Aabb local = draw.mesh.mesh->Bounds();
    if (local.IsEmpty()) return glm::vec4(1e30f, 1e30f, -1e30f, -1e30f);  // draws nothing
    const glm::mat4 clipFromLocal = viewProjection * instances[draw.mesh.firstInstance].model;
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p((corner & 1) != 0 ? local.max.x : local.min.x,
                          (corner & 2) != 0 ? local.max.y : local.min.y,
                          (corner & 4) != 0 ? local.max.z : local.min.z);
        const glm::vec4 clip = clipFromLocal * glm::vec4(p, 1.0f);
        // A corner at or behind the eye plane has no usable projection: dividing by a w near zero
        // or below would give a wild or mirrored point.
        if (clip.w <= 1e-6f) return everything;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    return {lo, hi};
}

void DynamicBatcher::Merge(CameraPass& pass, std::vector<InstanceData>& instances) {
    std::vector<TransparentDraw>& draws = pass.transparent;
    const std::size_t count = draws.size();
    const glm::mat4 viewProjection = pass.view.ViewProjection();
    boxes_.resize(count);
    // Boxes are computed up front for the draws as they came in, since the loop below appends to
    // the instances and needs boxes of later draws.
    for (std::size_t i = 0; i < count; ++i) boxes_[i] = ScreenBox(draws[i], viewProjection, instances);
    taken_.assign(count, false);
    merged_.clear();
    // A small margin: boxes that only touch may share a pixel.
    const float margin = 0.01f;
    auto overlap = [&](const glm::vec4& a, const glm::vec4& b) {
        return a.x <= b.z + margin && b.x <= a.z + margin && a.y <= b.w + margin && b.y <= a.w + margin;
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (taken_[i]) continue;
        taken_[i] = true;
        members_.clear();
        members_.push_back(i);
        if (Mergeable(draws[i])) {
            passed_.clear();
            // Looking at no more than kWindow following draws keeps the search from growing with
            // the square of the draw count.
            const std::size_t last = std::min(count, i + 1 + kWindow);
            for (std::size_t j = i + 1; j < last; ++j) {
                if (taken_[j]) continue;
                bool joins = Mergeable(draws[j]) && draws[j].mesh.material == draws[i].mesh.material;
                // Joining moves draw j ahead of the draws left behind in passed_. In the order A1,
                // B, A2, where A1 and A2 share a material, A2 may join A1 only if it does not
                // overlap B; otherwise B would wrongly end up blended over it.
                for (std::size_t k = 0; joins && k < passed_.size(); ++k)
                    joins = !overlap(boxes_[j], boxes_[passed_[k]]);
                if (joins) {
                    taken_[j] = true;
                    members_.push_back(j);
                } else {
                    passed_.push_back(j);
                }
            }
        }
        TransparentDraw head = draws[i];
        if (members_.size() >= 2) {
            head.mesh.mesh = &Build(draws, instances);
            head.mesh.firstInstance = static_cast<std::uint32_t>(instances.size());
            head.mesh.instanceCount = 1;
            // The merged vertices already hold world positions and tinted colours, so the instance
            // is the identity matrix with a white tint. It is appended after Build has read the
            // members' own instances.
            instances.push_back(InstanceData{glm::mat4(1.0f), glm::vec4(1.0f)});
        }
        merged_.push_back(head);
    }
    draws.assign(merged_.begin(), merged_.end());
}

// Returns a mesh owned by the pool. The pool holds pointers, so a mesh stays at its address when
// meshes_ grows, and draws planned earlier in the frame stay valid.
const Mesh& DynamicBatcher::Build(const std::vector<TransparentDraw>& draws,
                                  const std::vector<InstanceData>& instances) {
    if (used_ == meshes_.size()) {
        meshes_.push_back(std::make_unique<Mesh>("Dynamic Batch"));
        meshes_.back()->SetDynamic(true);
        rooms_.emplace_back();
    }
    Mesh& merged = *meshes_[used_++];
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const std::size_t i : members_) {
        vertexCount += draws[i].mesh.mesh->VertexCount();
        indexCount += draws[i].mesh.mesh->IndexCount();
    }
    // Cones change size from frame to frame: grow with room to spare, so the sizes a stage reaches
    // soon stop allocating.
    Room& room = rooms_[used_ - 1];
    if (vertexCount > room.vertices || indexCount > room.indices) {
        // Half as much again is reserved: a need of 200 vertices makes room for 300, so later
        // growth up to 300 does not come back here.
        room.vertices = std::max(vertexCount + vertexCount / 2, room.vertices);
        room.indices = std::max(indexCount + indexCount / 2, room.indices);
        merged.Reserve(room.vertices, room.indices);
        normals_.reserve(room.vertices);
    }
    normals_.resize(vertexCount);
    {
        Mesh::Edit edit = merged.Rebuild(vertexCount, indexCount, true);
        const auto positions = edit.Positions();
        const auto colors = edit.Colors();
        const auto indices = edit.Indices();
        std::size_t v = 0;
        std::size_t k = 0;
        for (const std::size_t i : members_) {
            const Mesh& mesh = *draws[i].mesh.mesh;
            const InstanceData& instance = instances[draws[i].mesh.firstInstance];
            // What the mesh shader does per vertex, done once here: the model matrix, the normal
            // matrix, and the tint multiplied into the colour (white without colours, up without normals).
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(instance.model)));
            const auto base = static_cast<std::uint32_t>(v);
            const bool hasNormals = mesh.HasNormals();
            const bool hasColors = mesh.HasColors();
            const std::span<const glm::vec3> from = mesh.Positions();
            for (std::size_t p = 0; p < from.size(); ++p, ++v) {
                positions[v] = glm::vec3(instance.model * glm::vec4(from[p], 1.0f));
                normals_[v] = normalMatrix * (hasNormals ? mesh.Normals()[p] : glm::vec3(0.0f, 1.0f, 0.0f));
                const Color c = hasColors ? mesh.Colors()[p] : Color{1.0f, 1.0f, 1.0f, 1.0f};
                colors[v] = Color{c.r * instance.tint.r, c.g * instance.tint.g, c.b * instance.tint.b,
                                  c.a * instance.tint.a};
            }
            // Indices count from the start of their own mesh, so they are shifted by the vertices
            // written before it: after a first member of 100 vertices, index 3 of the second
            // becomes 103.
            for (const std::uint32_t index : mesh.Indices()) indices[k++] = base + index;
        }
    }
    merged.SetNormals(normals_);
    return merged;
}

}  // namespace engine::render
