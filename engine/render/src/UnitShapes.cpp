/*
 * Builds three stock meshes on demand. A static local in each function runs the builder on the
 * first call only; later calls return the same shared_ptr, so a change made to a mesh through one
 * caller shows for the others.
 */
#include "engine/render/procedural/UnitShapes.hpp"

#include "engine/render/procedural/MeshBuilder.hpp"

#include <glm/gtc/quaternion.hpp>

namespace engine::render {

std::shared_ptr<Mesh> UnitBox() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder b;
        b.AddBox(glm::vec3(0.0f), glm::vec3(1.0f), Color{});
        return b.Build("Unit Box");
    }();
    return mesh;
}

std::shared_ptr<Mesh> UnitCapsule() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder b;
        // A half turn about x takes +y to -y, so the second frustum is the upper one upside down.
        const glm::quat flip = glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
        b.AddPrism(glm::vec3(0.0f), 0.5f, 0.6f, 8, Color{});
        b.AddFrustum({0.0f, 0.3f, 0.0f}, 0.5f, 0.28f, 0.2f, 8, Color{});
        b.AddFrustum({0.0f, -0.3f, 0.0f}, 0.5f, 0.28f, 0.2f, 8, Color{}, flip);
        return b.Build("Unit Capsule");
    }();
    return mesh;
}

std::shared_ptr<Mesh> UnitSphere() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder b;
        b.AddSphere(glm::vec3(0.0f), glm::vec3(0.5f), 5, 8, Color{});
        return b.Build("Unit Sphere");
    }();
    return mesh;
}

}  // namespace engine::render
