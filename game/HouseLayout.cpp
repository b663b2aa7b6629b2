#include "game/HouseLayout.hpp"

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "project/GameLayers.hpp"

#include <cmath>

namespace Corvane::Pilfero::Game {

using Project::GameLayers;

void HouseLayout::OnCreate() {
    engine::World& world = GetWorld();
    engine::Transform& root = GetTransform();

    engine::GameObject& floor = world.CreateGameObject("Floor", &root);
    floor.SetLayer(GameLayers::Ground);
    floor.GetTransform().SetLocalPosition({0.0f, -0.05f, 0.0f});
    floor.AddComponent<engine::BoxCollider>().SetSize({_floorSize.x, 0.1f, _floorSize.y});
    built_.emplace_back(&floor);

    for (std::size_t i = 0; i < _walls.size(); ++i) {
        const glm::vec2 a{_walls[i].x, _walls[i].y};
        const glm::vec2 b{_walls[i].z, _walls[i].w};
        const glm::vec2 d = b - a;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        if (!std::isfinite(length) || length < 1e-3f) {
            engine::log::Error("HouseLayout", "OnCreate", "{}: wall {} has no length; it is left out",
                               GetGameObject().Name(), i);
            continue;
        }
        engine::GameObject& wall = world.CreateGameObject("Wall_" + std::to_string(i), &root);
        wall.SetLayer(GameLayers::Walls);
        const glm::vec2 mid = (a + b) * 0.5f;
        wall.GetTransform().SetLocalPosition({mid.x, _wallHeight * 0.5f, mid.y});
        wall.GetTransform().SetLocalEulerAngles({0.0f, glm::degrees(std::atan2(d.x, d.y)), 0.0f});
        // Extended by the thickness so that walls meeting at a corner close it.
        wall.AddComponent<engine::BoxCollider>().SetSize({_wallThickness, _wallHeight, length + _wallThickness});
        built_.emplace_back(&wall);
    }
}

}  // namespace Corvane::Pilfero::Game
