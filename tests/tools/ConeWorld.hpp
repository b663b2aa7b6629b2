#pragma once
// A small physics world with one cone of vision at the origin looking along +Z, and helpers to put
// targets and walls around it.

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "tools/field_of_view/FieldOfView.hpp"

#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tools::Testing {

struct ConeWorld {
    static constexpr int kTargetLayer = 10;
    static constexpr int kWallLayer = 9;
    static constexpr float kStep = 0.02f;  // one fixed step per frame

    ConeWorld() {
        engine::World::ConstructionScope scope(world);  // fields are set before the cone is created
        eye = &world.CreateGameObject("Eye");
        fov = &eye->AddComponent<FieldOfView>();
        renderer = &eye->AddComponent<engine::render::MeshRenderer>();
        fov->_viewMeshFilter = renderer;
        fov->_targetMask = engine::LayerBit(kTargetLayer);
        fov->_obstacleMask = engine::LayerBit(kWallLayer);
    }

    /// Initialises and switches the cone on, recording its events.
    void Start() {
        fov->Initialize();
        fov->onDetectTarget.Add(&events, [this](engine::Transform* t, bool state) {
            events.emplace_back(t->GetGameObject().Name(), state);
        });
        fov->SetActive(true);
    }

    engine::GameObject& AddTarget(const std::string& name, const glm::vec3& position, float radius = 0.3f) {
        engine::GameObject& target = world.CreateGameObject(name);
        target.SetLayer(kTargetLayer);
        target.GetTransform().SetPosition(position);
        target.AddComponent<engine::SphereCollider>().SetRadius(radius);
        return target;
    }

    engine::GameObject& AddWall(const glm::vec3& center, const glm::vec3& size) {
        engine::GameObject& wall = world.CreateGameObject("Wall");
        wall.SetLayer(kWallLayer);
        wall.GetTransform().SetPosition(center);
        wall.AddComponent<engine::BoxCollider>().SetSize(size);
        return wall;
    }

    /// A point `distance` away at `degrees` of yaw from +Z (positive towards +X).
    static glm::vec3 At(float degrees, float distance) {
        const float a = glm::radians(degrees);
        return {std::sin(a) * distance, 0.0f, std::cos(a) * distance};
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kStep);
    }

    engine::World world{1};
    engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();
    engine::GameObject* eye = nullptr;
    FieldOfView* fov = nullptr;
    engine::render::MeshRenderer* renderer = nullptr;
    std::vector<std::pair<std::string, bool>> events;
};

}  // namespace Corvane::Tools::Testing
