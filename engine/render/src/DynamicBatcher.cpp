#include "engine/render/DynamicBatcher.hpp"

#include <glm/glm.hpp>

namespace engine::render {

bool DynamicBatcher::Mergeable(const TransparentDraw& draw) const {
    const Mesh* mesh = draw.mesh.mesh;
    return !draw.isParticles && mesh != nullptr && draw.mesh.material != nullptr &&
           draw.mesh.instanceCount == 1 && mesh->IsDynamic() && mesh->VertexCount() <= kMaxVertices &&
           mesh->IndexCount() > 0;
}

void DynamicBatcher::Merge(CameraPass& pass, std::vector<InstanceData>& instances) {
    std::vector<TransparentDraw>& draws = pass.transparent;
    std::size_t out = 0;
    for (std::size_t i = 0; i < draws.size();) {
        std::size_t end = i + 1;
        if (Mergeable(draws[i]))
            while (end < draws.size() && Mergeable(draws[end]) &&
                   draws[end].mesh.material == draws[i].mesh.material)
                ++end;
        TransparentDraw head = draws[i];
        if (end - i >= 2) {
            head.mesh.mesh = &Build(draws, i, end, instances);
            head.mesh.firstInstance = static_cast<std::uint32_t>(instances.size());
            head.mesh.instanceCount = 1;
            instances.push_back(InstanceData{glm::mat4(1.0f), glm::vec4(1.0f)});
        }
        draws[out++] = head;
        i = end;
    }
    draws.resize(out);
}

const Mesh& DynamicBatcher::Build(const std::vector<TransparentDraw>& draws, std::size_t first,
                                  std::size_t last, const std::vector<InstanceData>& instances) {
    if (used_ == meshes_.size()) {
        meshes_.push_back(std::make_unique<Mesh>("Dynamic Batch"));
        meshes_.back()->SetDynamic(true);
    }
    Mesh& merged = *meshes_[used_++];
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (std::size_t i = first; i < last; ++i) {
        vertexCount += draws[i].mesh.mesh->VertexCount();
        indexCount += draws[i].mesh.mesh->IndexCount();
    }
    normals_.resize(vertexCount);
    {
        Mesh::Edit edit = merged.Rebuild(vertexCount, indexCount, true);
        const auto positions = edit.Positions();
        const auto colors = edit.Colors();
        const auto indices = edit.Indices();
        std::size_t v = 0;
        std::size_t k = 0;
        for (std::size_t i = first; i < last; ++i) {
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
            for (const std::uint32_t index : mesh.Indices()) indices[k++] = base + index;
        }
    }
    merged.SetNormals(normals_);
    return merged;
}

}  // namespace engine::render
