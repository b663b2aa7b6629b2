#pragma once
/// Physics colliders as walkable-surface sources (target engine::navigation_physics, which joins the
/// navigation and physics modules so that neither depends on the other).
///
/// A collider contributes when it is enabled, solid (not a trigger) and not carried by a dynamic
/// body: a dynamic body's place at build time says nothing about where it will be. Static and
/// kinematic colliders count. BoxColliders give their twelve faces; MeshColliders their
/// triangles, each facing the side that (b - a) x (c - a) points to (only upward-facing triangles
/// can be walked on). Other shapes contribute nothing. Shapes are placed as the physics places
/// them: centre offset and scale of the object (scale signs ignored).

#include "engine/navigation/NavMeshSourceProvider.hpp"

#include <cstdint>

namespace engine {

class NavigationWorld;

class ColliderNavMeshSourceProvider final : public INavMeshSourceProvider {
  public:
    /// Colliders on the layers of `notWalkableLayers` (bit i: layer i) only block (obstacles stood around,
    /// not on).
    explicit ColliderNavMeshSourceProvider(std::uint32_t notWalkableLayers = 0)
        : notWalkableLayers_(notWalkableLayers) {}

    bool CollectTriangles(const Component& component, std::vector<glm::vec3>& vertices,
                          std::vector<int>& indices, NavArea& area) const override;

    std::uint32_t NotWalkableLayers() const { return notWalkableLayers_; }
    void SetNotWalkableLayers(std::uint32_t layers) { notWalkableLayers_ = layers; }

  private:
    std::uint32_t notWalkableLayers_;
};

/// Adds a ColliderNavMeshSourceProvider to `navigation` unless it has one already (then only its
/// not-walkable layers are taken over). Returns the provider in use.
ColliderNavMeshSourceProvider& AddColliderNavMeshSources(NavigationWorld& navigation,
                                                         std::uint32_t notWalkableLayers = 0);

}  // namespace engine
