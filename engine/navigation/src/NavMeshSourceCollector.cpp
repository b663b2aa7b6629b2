#include "engine/navigation/NavMeshSource.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"

#include <string>

namespace engine {

NavMeshGeometry NavMeshSourceCollector::Collect(const Transform& root, std::uint32_t layerMask,
                                                bool includeInactive, Providers providers) {
    NavMeshGeometry geometry;
    if (!includeInactive && !root.GetGameObject().ActiveInHierarchy()) return geometry;
    Scratch scratch{geometry, {}, {}};
    CollectFrom(root, layerMask, includeInactive, providers, scratch);
    return geometry;
}

void NavMeshSourceCollector::CollectFrom(const Transform& node, std::uint32_t layerMask, bool includeInactive,
                                         Providers providers, Scratch& scratch) {
    // Activity is read from the switches down from an active root, not from the objects' own
    // in-hierarchy state: a build run from OnEnable of an object being switched on sees the objects
    // below it as they are about to be, although they have not been told yet.
    const GameObject& object = node.GetGameObject();
    if (!includeInactive && !object.ActiveSelf()) return;  // an inactive object hides its subtree
    const bool layerSelected = (layerMask >> object.Layer() & 1u) != 0;
    if (layerSelected) {
        for (const auto& component : object.Components()) {
            if (component->IsDestroyRequested()) continue;
            if (!includeInactive && !component->Enabled()) continue;
            scratch.vertices.clear();
            scratch.indices.clear();
            NavArea area = NavArea::Walkable;
            bool handled = false;
            if (auto* source = dynamic_cast<INavMeshSource*>(component.get())) {
                source->CollectTriangles(scratch.vertices, scratch.indices);
                area = source->NavMeshArea();
                handled = true;
            } else {
                for (const auto& provider : providers) {
                    if (provider->CollectTriangles(*component, scratch.vertices, scratch.indices, area)) {
                        handled = true;
                        break;
                    }
                }
            }
            if (!handled) continue;
            std::string error;
            if (!ValidateTriangles(scratch.vertices, scratch.indices, error)) {
                log::Error("NavMeshSourceCollector", "Collect", "object '{}': {}; its triangles are skipped",
                           object.Name(), error);
                continue;
            }
            scratch.out.Append(scratch.vertices, scratch.indices, area);
        }
    }
    for (const Transform* child : node.Children())
        CollectFrom(*child, layerMask, includeInactive, providers, scratch);
}

}  // namespace engine
