#pragma once
/// Turns components that do not implement INavMeshSource themselves into surface sources, so that
/// modules the navigation does not know (physics colliders) can feed surface builds without
/// depending on it. Providers live in the world's NavigationWorld (AddSourceProvider) and are
/// asked, in the order they were added, about every enabled component a build walks over.

#include "engine/navigation/NavMeshGeometry.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Component;

class INavMeshSourceProvider {
  public:
    virtual ~INavMeshSourceProvider() = default;

    /// False when this provider does not handle `component` (the next one is asked). Otherwise
    /// fills `vertices` (world space [m]) and `indices` (3 per triangle), which arrive empty,
    /// sets `area` (it arrives Walkable) and returns true; adding nothing is fine.
    virtual bool CollectTriangles(const Component& component, std::vector<glm::vec3>& vertices,
                                  std::vector<int>& indices, NavArea& area) const = 0;
};

}  // namespace engine
