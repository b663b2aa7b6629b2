/*
 * Merges static renderers that share a material and a layer into single meshes with world-space
 * vertices. Update is the entry point: it rebuilds everything when the dirty flag is set or a
 * recorded member has changed, and otherwise does nothing. Each rebuild records the versions it
 * used, and the next Update compares against them.
 */
#include "engine/render/StaticBatcher.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <glm/glm.hpp>

namespace engine::render {

bool IsBatchable(const MeshRenderer& renderer) {
    return renderer.IsStatic() && renderer.GetMesh() && renderer.SharedMaterial() &&
           renderer.GetMesh()->IndexCount() > 0;
}

// Returns true when the batches were replaced, and raises generation_ each time so the change can
// be noticed later. The dirty flag is tested first, so the stored renderer pointers are not
// followed once it is set.
bool StaticBatcher::Update(std::span<MeshRenderer* const> renderers) {
    if (!dirty_ && !MembersChanged()) return false;
    Rebuild(renderers);
    dirty_ = false;
    ++generation_;
    return true;
}

// Compares transform, mesh and layer with the values recorded at the last rebuild. Tint, material
// and newly added renderers are not looked at here, so they are picked up only by a rebuild.
bool StaticBatcher::MembersChanged() const {
    for (const Member& m : members_)
        if (m.renderer->GetTransform().Version() != m.transformVersion ||
            m.renderer->GetMesh()->Version() != m.meshVersion ||
            m.renderer->GetGameObject().Layer() != m.layer)
            return true;
    return false;
}

void StaticBatcher::Rebuild(std::span<MeshRenderer* const> renderers) {
    members_.clear();
    batches_.clear();
    std::vector<glm::vec3> positions, normals;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    struct Pending {
        StaticBatch* batch;
        std::size_t firstRenderer;
    };

    for (const MeshRenderer* renderer : renderers) {
        if (renderer == nullptr || !IsBatchable(*renderer)) continue;
        members_.push_back({renderer, renderer->GetTransform().Version(), renderer->GetMesh()->Version(),
                            renderer->GetGameObject().Layer()});
    }
    // One batch per (material, layer), in order of first appearance; each is filled in one go.
    for (std::size_t first = 0; first < members_.size(); ++first) {
        const MeshRenderer& lead = *members_[first].renderer;
        const int layer = lead.GetGameObject().Layer();
        bool seen = false;
        for (const auto& b : batches_)
            if (b->material == lead.SharedMaterial() && b->layer == layer) seen = true;
        if (seen) continue;

        auto batch = std::make_unique<StaticBatch>();
        batch->material = lead.SharedMaterial();
        batch->layer = layer;
        batch->mesh.SetName("Static Batch " + lead.SharedMaterial()->Name());
        positions.clear();
        normals.clear();
        colors.clear();
        indices.clear();
        // Starting at first is enough: an earlier member with the same material and layer would
        // already have created the batch.
        for (std::size_t i = first; i < members_.size(); ++i) {
            const MeshRenderer& r = *members_[i].renderer;
            if (r.SharedMaterial() != batch->material || r.GetGameObject().Layer() != layer) continue;
            const Mesh& mesh = *r.GetMesh();
            const glm::mat4& model = r.GetTransform().LocalToWorld();
            // The inverse transpose keeps normals perpendicular to the surface under uneven
            // scaling.
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
            // Indices are shifted past the vertices already gathered. If the first mesh has 24
            // vertices, index 3 of the second becomes 27.
            const auto base = static_cast<std::uint32_t>(positions.size());
            const Color tint = r.Tint();
            for (std::size_t v = 0; v < mesh.VertexCount(); ++v) {
                positions.push_back(glm::vec3(model * glm::vec4(mesh.Positions()[v], 1.0f)));
                const glm::vec3 n = mesh.HasNormals() ? normalMatrix * mesh.Normals()[v] : glm::vec3(0, 1, 0);
                const float length = glm::length(n);
                // A normal too short to divide by becomes straight up, which avoids NaN in the
                // merged mesh.
                normals.push_back(length > 1e-12f ? n / length : glm::vec3(0, 1, 0));
                const Color c = mesh.HasColors() ? mesh.Colors()[v] : Color{};
                // The tint is baked into the vertex colours, because renderers with different
                // tints end up in one mesh. Meshes without colours start from the default Color.
                colors.push_back(Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
            }
            for (std::uint32_t index : mesh.Indices()) indices.push_back(base + index);
        }
        batch->mesh.SetVertices(positions);
        batch->mesh.SetNormals(normals);
        batch->mesh.SetColors(colors);
        batch->mesh.SetTriangles(indices);
        batches_.push_back(std::move(batch));
    }
    log::Debug("StaticBatcher", "Rebuild", "{} static renderers in {} batches", members_.size(),
               batches_.size());
}

}  // namespace engine::render
