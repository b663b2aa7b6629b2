/*
 * Fills a world with a fixed house for physics queries to run against. The constructor lays down
 * static colliders first, then capsules on bodies, then trigger boxes, giving each group its own
 * layer so that a query can select it by mask. Resident eye points are recorded as their capsules
 * are placed. It ends by stepping the world 30 times at 0.02, or 0.6 simulated seconds, so callers
 * receive a scene that has already been simulated.
 */
#include "HouseScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <memory>
#include <string>

namespace bench {

namespace {

void Wall(engine::World& world, const glm::vec3& position, const glm::vec3& size) {
    engine::GameObject& go = world.CreateGameObject("wall");
    go.GetTransform().SetPosition(position);
    go.SetLayer(kWallLayer);
    go.AddComponent<engine::BoxCollider>().SetSize(size);
}

// A 20 x 20 floor of 16 x 16 quads.
std::shared_ptr<engine::CollisionMesh> FloorMesh() {
    auto mesh = std::make_shared<engine::CollisionMesh>();
    constexpr int cells = 16;
    constexpr float size = 20.0f;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            mesh->vertices.push_back(
                {-size / 2 + size * float(x) / cells, 0.0f, -size / 2 + size * float(z) / cells});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Vertices lie row by row, 17 to a row for 16 cells. Cell x=2, z=1 gives i=19 and the
            // triangles 19,36,20 and 20,36,37, both wound to face up.
            const auto i = static_cast<std::uint32_t>(z * (cells + 1) + x);
            const std::uint32_t row = cells + 1;
            mesh->indices.insert(mesh->indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
        }
    return mesh;
}

}  // namespace

// The initialiser needs world already constructed, so world must stay declared before physics.
HouseScene::HouseScene() : physics(world.AddSystem<engine::PhysicsWorld>()) {
    engine::GameObject& floor = world.CreateGameObject("floor");
    floor.SetLayer(kWallLayer);
    floor.AddComponent<engine::MeshCollider>().SetMesh(FloorMesh());

    // Outer walls, then rooms split by inner walls with door gaps, then furniture.
    Wall(world, {0, 1.5f, 10}, {20, 3, 0.2f});
    Wall(world, {0, 1.5f, -10}, {20, 3, 0.2f});
    Wall(world, {10, 1.5f, 0}, {0.2f, 3, 20});
    Wall(world, {-10, 1.5f, 0}, {0.2f, 3, 20});
    // These pieces span z from -10 to -3 and from 3 to 10, leaving the middle open.
    for (float x : {-3.5f, 3.5f}) {
        Wall(world, {x, 1.5f, -6.5f}, {0.2f, 3, 7});
        Wall(world, {x, 1.5f, 6.5f}, {0.2f, 3, 7});
    }
    Wall(world, {-7, 1.5f, 0}, {6, 3, 0.2f});
    Wall(world, {7, 1.5f, 0}, {6, 3, 0.2f});
    // Furniture alternates sides of z=0: i=0 lands at z=2, i=1 at z=-3.
    for (int i = 0; i < 24; ++i)
        Wall(world, {-8.0f + 0.7f * float(i), 0.4f, (i % 2 == 0 ? 1.0f : -1.0f) * (2.0f + float(i % 5))},
             {0.6f, 0.8f, 0.6f});

    auto character = [&](const glm::vec3& at, bool kinematic) {
        engine::GameObject& go = world.CreateGameObject("character");
        go.GetTransform().SetPosition(at);
        go.SetLayer(kCharacterLayer);
        auto& capsule = go.AddComponent<engine::CapsuleCollider>();
        // Raises the capsule so that the object's position marks its feet.
        capsule.SetCenter({0, 1, 0});
        capsule.SetRadius(0.3f);
        auto& body = go.AddComponent<engine::Rigidbody>();
        body.SetKinematic(kinematic);
        body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    };
    for (const glm::vec3 at :
         {glm::vec3(-6, 0, -5), glm::vec3(6, 0, -5), glm::vec3(-6, 0, 4), glm::vec3(6, 0, 4)}) {
        // Kinematic bodies are not moved by the simulation, so the eye point stays valid after the
        // settling steps.
        character(at, true);
        eyes.push_back(at + glm::vec3(0, 1.0f, 0));
    }
    character({0, 0, 2}, false);

    for (int i = 0; i < 10; ++i) {
        engine::GameObject& go = world.CreateGameObject("valuable");
        go.GetTransform().SetPosition({-9.0f + 2.0f * float(i), 0.5f, 8.5f});
        go.SetLayer(kItemLayer);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.SetTrigger(true);
    }
    // Settle: the burglar lands on the floor.
    for (int i = 0; i < 30; ++i) world.Step(0.02f);
}

}  // namespace bench
