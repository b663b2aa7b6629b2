/*
 * Turns physics colliders into triangles for the surface build, placed where the physics has them.
 * The collector hands each component without its own navigation source to CollectTriangles, which
 * claims every collider by returning true, even one that adds no triangles, and leaves other
 * components to the next provider. Colliders carried by a moving body are claimed but left out.
 * AddColliderNavMeshSources attaches one such provider to a NavigationWorld and updates it on
 * later calls.
 */
#include "engine/navigation/ColliderNavMeshSources.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/navigation/NavigationWorld.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace engine {

namespace {

/// Where the physics puts a collider's local shape point: object pose, then the centre offset and
/// the point, both scaled by the object's lossy scale without its signs.
struct ShapePlacement {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
    glm::vec3 center;

    // Dropping the signs of the scale also keeps a mirrored object's triangles facing the same
    // way, which matters because the slope test reads the winding.
    explicit ShapePlacement(const Collider& collider)
        : position(collider.GetTransform().Position()),
          rotation(collider.GetTransform().Rotation()),
          scale(glm::abs(collider.GetTransform().LossyScale())),
          center(collider.Center()) {}

    // With scale 2, centre (0, 1, 0) and local (1, 0, 0), the scaled point is (2, 2, 0), which is
    // then rotated and moved by the object's pose.
    glm::vec3 operator()(const glm::vec3& local) const {
        return position + rotation * ((center + local) * scale);
    }
};

/// The body the collider moves with: the nearest enabled Rigidbody on its object or its ancestors.
const Rigidbody* CarryingBody(const Collider& collider) {
    // A disabled or dying body does not end the search, so an enabled one further up can still
    // carry the collider.
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        std::vector<Rigidbody*> bodies;
        t->GetGameObject().GetComponents<Rigidbody>(bodies);
        for (const Rigidbody* body : bodies)
            if (body->Enabled() && !body->IsDestroyRequested()) return body;
    }
    return nullptr;
}

void BoxTriangles(const BoxCollider& box, std::vector<glm::vec3>& vertices, std::vector<int>& indices) {
    const ShapePlacement place(box);
    const glm::vec3 h = glm::abs(box.Size()) * 0.5f;
    // Bits 0, 1 and 2 of i pick the positive side of x, y and z: corner 5 of a box with half size
    // (1, 2, 3) is (1, -2, 3).
    for (int i = 0; i < 8; ++i)
        vertices.push_back(place({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z}));
    // Two triangles per face, each facing outwards.
    static constexpr int kFaces[12][3] = {{0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5},   // -x, +x
                                          {0, 1, 5}, {0, 5, 4}, {2, 6, 7}, {2, 7, 3},   // -y, +y
                                          {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};  // -z, +z
    // The indices count from zero, so the vertex list must be empty on entry; the collector clears
    // it per component.
    for (const auto& f : kFaces) indices.insert(indices.end(), {f[0], f[1], f[2]});
}

void MeshTriangles(const MeshCollider& collider, std::vector<glm::vec3>& vertices,
                   std::vector<int>& indices) {
    const auto& mesh = collider.Mesh();
    if (!mesh) return;  // a refused or missing mesh has no shape in the physics either
    const ShapePlacement place(collider);
    vertices.reserve(mesh->vertices.size());
    for (const glm::vec3& v : mesh->vertices) vertices.push_back(place(v));
    indices.reserve(mesh->indices.size());
    for (std::uint32_t i : mesh->indices) indices.push_back(static_cast<int>(i));
}

}  // namespace

bool ColliderNavMeshSourceProvider::CollectTriangles(const Component& component,
                                                     std::vector<glm::vec3>& vertices,
                                                     std::vector<int>& indices, NavArea& area) const {
    const auto* collider = dynamic_cast<const Collider*>(&component);
    if (collider == nullptr) return false;
    if (collider->IsTrigger()) return true;  // handled: a trigger blocks nothing
    // A non-kinematic body moves under the physics, so its shape must not be baked in; a kinematic
    // one is baked where it stands now.
    if (const Rigidbody* body = CarryingBody(*collider); body != nullptr && !body->IsKinematic()) return true;
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider))
        BoxTriangles(*box, vertices, indices);
    else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider))
        MeshTriangles(*mesh, vertices, indices);
    const int layer = collider->GetGameObject().Layer();
    // The area is written just for masked layers and otherwise keeps the caller's value. Mask 4
    // selects layer 2, since 4 >> 2 & 1 is 1.
    if ((notWalkableLayers_ >> layer & 1u) != 0) area = NavArea::NotWalkable;
    return true;
}

ColliderNavMeshSourceProvider& AddColliderNavMeshSources(NavigationWorld& navigation,
                                                         std::uint32_t notWalkableLayers) {
    // Reusing the provider matters because the first one to claim a collider wins, so a second
    // one's mask would have no effect.
    for (const auto& provider : navigation.SourceProviders()) {
        if (auto* existing = dynamic_cast<ColliderNavMeshSourceProvider*>(provider.get())) {
            existing->SetNotWalkableLayers(notWalkableLayers);
            return *existing;
        }
    }
    auto provider = std::make_unique<ColliderNavMeshSourceProvider>(notWalkableLayers);
    ColliderNavMeshSourceProvider& ref = *provider;
    navigation.AddSourceProvider(std::move(provider));
    return ref;
}

}  // namespace engine
