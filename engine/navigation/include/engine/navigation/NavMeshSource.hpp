#pragma once
/// Scene geometry for surface builds. A component that has a shape worth walking on or around
/// (floors, props) implements INavMeshSource; components of other modules that cannot (physics
/// colliders) are turned into sources by an INavMeshSourceProvider. The collector walks an object
/// tree and gathers every source it finds.

#include "engine/navigation/NavMeshGeometry.hpp"
#include "engine/navigation/NavMeshSourceProvider.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Transform;

class INavMeshSource {
  public:
    virtual ~INavMeshSource() = default;

    /// Fills `vertices` (world space [m]) and `indices` (3 per triangle, into `vertices`). Both
    /// arrive empty. Adding nothing is fine.
    virtual void CollectTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) = 0;

    /// Whether the triangles can be walked on or only block.
    virtual NavArea NavMeshArea() const { return NavArea::Walkable; }
};

class NavMeshSourceCollector {
  public:
    /// [Limit] layer mask bit i selects objects on layer i; all bits: every layer.
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    using Providers = std::span<const std::unique_ptr<INavMeshSourceProvider>>;

    /// Gathers the triangles of every enabled INavMeshSource component in the subtree of `root`
    /// (root included) whose object's layer is in `layerMask`, and of every other enabled
    /// component that one of `providers` handles (the first that does wins). Inactive objects and
    /// disabled components are skipped unless `includeInactive`.
    static NavMeshGeometry Collect(const Transform& root, std::uint32_t layerMask = kAllLayers,
                                   bool includeInactive = false, Providers providers = {});

  private:
    struct Scratch {
        NavMeshGeometry& out;
        std::vector<glm::vec3> vertices;  // per-source, reused
        std::vector<int> indices;
    };
    static void CollectFrom(const Transform& node, std::uint32_t layerMask, bool includeInactive,
                            Providers providers, Scratch& scratch);
};

}  // namespace engine
