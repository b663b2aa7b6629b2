#pragma once
/// A static triangle mesh (level geometry: floors, walls). Rays hit both faces of a triangle.
/// A mesh never joins a body's shape: under a Rigidbody it follows the body without adding to its
/// mass or collisions.

#include "engine/physics/Collider.hpp"
#include "engine/physics/CollisionMesh.hpp"

#include <memory>

namespace engine {

class MeshCollider final : public Collider {
  public:
    const std::shared_ptr<const CollisionMesh>& Mesh() const { return mesh_; }
    /// A mesh that fails CollisionMesh::Validate is logged and dropped (the collider then has no
    /// shape and is hit by nothing).
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);

  private:
    detail::BuiltShape BuildShape(const glm::vec3& scale) const override;

    std::shared_ptr<const CollisionMesh> mesh_;
};

}  // namespace engine
