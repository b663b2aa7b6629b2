#pragma once
// A headless world with physics, and helpers to build simple scenes in it.

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

inline constexpr float kStep = 0.02f;  // the world's default fixed step

/// Writes "enter:<other>" / "exit:<other>" lines for trigger reports reaching its object.
class TriggerLog final : public Component {
  public:
    explicit TriggerLog(std::vector<std::string>& lines) : lines_(lines) {}

  protected:
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

  private:
    void Write(const char* what, Collider& other) {
        lines_.push_back(GetGameObject().Name() + " " + what + ":" + other.GetGameObject().Name());
    }
    std::vector<std::string>& lines_;
};

// Helpers are public so that table cases (lambdas) can build with them.
class PhysicsTest : public ::testing::Test {
  public:
    // Declared before the world: its teardown still reports trigger exits into it.
    std::vector<std::string> lines;
    World world;
    PhysicsWorld& physics = world.AddSystem<PhysicsWorld>();

    GameObject& Object(const std::string& name, const glm::vec3& position, Transform* parent = nullptr) {
        GameObject& go = world.CreateGameObject(name, parent);
        go.GetTransform().SetPosition(position);
        return go;
    }
    BoxCollider& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                     int layer = 0) {
        GameObject& go = Object(name, position);
        go.SetLayer(layer);
        auto& box = go.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
    SphereCollider& Sphere(const std::string& name, const glm::vec3& position, float radius, int layer = 0) {
        GameObject& go = Object(name, position);
        go.SetLayer(layer);
        auto& sphere = go.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }
    /// A flat square floor mesh of `half` half-width at height `y`, two triangles facing up.
    MeshCollider& Floor(const std::string& name, float y, float half) {
        auto mesh = std::make_shared<CollisionMesh>();
        mesh->vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
        mesh->indices = {0, 2, 1, 0, 3, 2};
        auto& collider = Object(name, {0, y, 0}).AddComponent<MeshCollider>();
        collider.SetMesh(mesh);
        return collider;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(kStep);
    }
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace engine::test
