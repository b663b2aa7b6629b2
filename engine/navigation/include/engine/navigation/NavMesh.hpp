#pragma once
/// A built walkable surface: move-only owner of the navigation library's mesh. Made by
/// NavMeshBuilder, installed into a world with NavigationWorld::SetNavMesh.

#include <glm/glm.hpp>

#include <memory>

class dtNavMesh;

namespace engine {

class NavMesh {
  public:
    NavMesh() = default;  ///< empty: no surface
    NavMesh(NavMesh&&) noexcept = default;
    NavMesh& operator=(NavMesh&&) noexcept = default;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;
    ~NavMesh() = default;

    bool IsValid() const { return mesh_ != nullptr; }
    explicit operator bool() const { return IsValid(); }

    int PolygonCount() const { return polygonCount_; }
    /// [m] world-space bounds of the surface.
    const glm::vec3& BoundsMin() const { return boundsMin_; }
    const glm::vec3& BoundsMax() const { return boundsMax_; }

    /// The library mesh, for the navigation module's own use.
    dtNavMesh* Raw() const { return mesh_.get(); }

  private:
    friend class NavMeshBuilder;
    struct Deleter {
        void operator()(dtNavMesh* mesh) const;
    };

    std::unique_ptr<dtNavMesh, Deleter> mesh_;
    int polygonCount_ = 0;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
};

}  // namespace engine
