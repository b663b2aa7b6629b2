/*
 * Builds a triangle-mesh shape that reads the shared CollisionMesh arrays in place. SetMesh
 * validates the data, so BuildShape can rely on indices that stay within the vertices. The result
 * carries everything the shape points into, and is marked concave even when there is nothing to
 * build.
 */
#include "engine/physics/MeshCollider.hpp"

#include "BuiltShape.hpp"
#include "BulletMath.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

namespace engine {

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    if (mesh) {
        if (std::string problem = mesh->Validate(); !problem.empty()) {
            log::Error("MeshCollider", "SetMesh", "{}: mesh refused, {}", GetGameObject().Name(), problem);
            // A refused mesh also clears the one set before, leaving the collider without a shape.
            mesh.reset();
        }
    }
    mesh_ = std::move(mesh);
    ShapeChanged();
}

detail::BuiltShape MeshCollider::BuildShape(const glm::vec3& scale) const {
    detail::BuiltShape built;
    built.concave = true;
    // Valid indices that are not empty imply at least one vertex, so front() below is defined.
    if (!mesh_ || mesh_->indices.empty()) return built;
    built.mesh = mesh_;
    // The simulation reads the shared arrays in place; it never writes them.
    auto* indices = reinterpret_cast<int*>(const_cast<std::uint32_t*>(mesh_->indices.data()));
    auto* vertices = const_cast<btScalar*>(&mesh_->vertices.front().x);
    built.triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(mesh_->indices.size() / 3), indices, static_cast<int>(3 * sizeof(std::uint32_t)),
        static_cast<int>(mesh_->vertices.size()), vertices, static_cast<int>(sizeof(glm::vec3)));
    auto mesh = std::make_unique<btBvhTriangleMeshShape>(built.triangles.get(), true, true);
    if (glm::all(glm::lessThan(glm::abs(scale - glm::vec3(1.0f)), glm::vec3(1e-6f)))) {
        built.shape = std::move(mesh);
    } else {
        // The wrapper only points at the unscaled mesh; moving the owner into `inner` keeps that
        // address unchanged.
        built.shape = std::make_unique<btScaledBvhTriangleMeshShape>(mesh.get(), detail::ToBt(scale));
        built.inner = std::move(mesh);
    }
    return built;
}

}  // namespace engine
