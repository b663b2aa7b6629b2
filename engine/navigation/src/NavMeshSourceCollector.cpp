#include "engine/navigation/NavMeshSource.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"

#include <string>

namespace engine {

NavMeshGeometry NavMeshSourceCollector::Collect(const Transform& root, std::uint32_t layerMask,
                                                bool includeInactive) {
    NavMeshGeometry geometry;
    std::vector<glm::vec3> vertices;  // per-source scratch, reused
    std::vector<int> indices;
    CollectFrom(root, layerMask, includeInactive, geometry, vertices, indices);
    return geometry;
}

void NavMeshSourceCollector::CollectFrom(const Transform& node, std::uint32_t layerMask, bool includeInactive,
                                         NavMeshGeometry& out, std::vector<glm::vec3>& vertices,
                                         std::vector<int>& indices) {
    const GameObject& object = node.GetGameObject();
    if (!includeInactive && !object.ActiveInHierarchy()) return;  // an inactive object hides its subtree
    const bool layerSelected = (layerMask >> object.Layer() & 1u) != 0;
    if (layerSelected) {
        for (const auto& component : object.Components()) {
            auto* source = dynamic_cast<INavMeshSource*>(component.get());
            if (source == nullptr || component->IsDestroyRequested()) continue;
            if (!includeInactive && !component->Enabled()) continue;
            vertices.clear();
            indices.clear();
            source->CollectTriangles(vertices, indices);
            std::string error;
            if (!ValidateTriangles(vertices, indices, error)) {
                log::Error("NavMeshSourceCollector", "Collect", "object '{}': {}; its triangles are skipped",
                           object.Name(), error);
                continue;
            }
            out.Append(vertices, indices, source->NavMeshArea());
        }
    }
    for (const Transform* child : node.Children())
        CollectFrom(*child, layerMask, includeInactive, out, vertices, indices);
}

}  // namespace engine
