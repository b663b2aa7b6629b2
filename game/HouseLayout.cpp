/*
 * Expands the authored floor size and wall segments into child objects, each with a collider, a
 * mesh and a shared material. It all happens once in OnCreate, so later changes to the fields
 * don't rebuild anything. Collider and mesh take their sizes from the same values and have to be
 * changed together.
 */
#include "game/HouseLayout.hpp"

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/LevelMaterials.hpp"
#include "game/looks/HouseParts.hpp"
#include "project/game/GameLayers.hpp"

#include <cmath>

namespace Corvane::Pilfero::Game {

using Project::GameLayers;

void HouseLayout::OnCreate() {
    engine::World& world = GetWorld();
    engine::Transform& root = GetTransform();

    engine::GameObject& floor = world.CreateGameObject("Floor", &root);
    floor.SetLayer(GameLayers::Ground);
    auto& floorCollider = floor.AddComponent<engine::BoxCollider>();
    floorCollider.SetSize({_floorSize.x, 0.1f, _floorSize.y});
    // The box is 0.1 thick and centred at -0.05, which puts its top exactly at height 0, where the
    // walls stand.
    floorCollider.SetCenter({0.0f, -0.05f, 0.0f});
    auto& floorLook = floor.AddComponent<engine::render::MeshRenderer>();
    Looks::FloorTileShape tile;
    tile.width = _floorSize.x;
    tile.depth = _floorSize.y;
    floorLook.SetMesh(Looks::BuildFloorTile(tile));
    floorLook.SetSharedMaterial(LevelMaterials::HouseGround());
    floorLook.SetStatic(true);
    built_.emplace_back(&floor);

    for (std::size_t i = 0; i < _walls.size(); ++i) {
        // These are ground-plane points: the y of each vec2 holds a Z coordinate.
        const glm::vec2 a{_walls[i].x, _walls[i].y};
        const glm::vec2 b{_walls[i].z, _walls[i].w};
        const glm::vec2 d = b - a;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Catches NaN and infinite coordinates as well as segments under 0.001, which give no
        // usable direction.
        if (!std::isfinite(length) || length < 1e-3f) {
            engine::log::Error("HouseLayout", "OnCreate", "{}: wall {} has no length; it is left out",
                               GetGameObject().Name(), i);
            continue;
        }
        // The name keeps the authored index: if wall 1 is left out, Wall_0 is followed by Wall_2,
        // so positions in built_ can differ from those in _walls.
        engine::GameObject& wall = world.CreateGameObject("Wall_" + std::to_string(i), &root);
        wall.SetLayer(GameLayers::Walls);
        const glm::vec2 mid = (a + b) * 0.5f;
        // The wall's local +X runs from a to b; it stands on the floor.
        wall.GetTransform().SetLocalPosition({mid.x, 0.0f, mid.y});
        // A positive turn about Y swings +X towards -Z, hence the minus. A wall from (6, -4) to
        // (6, 4) has d = (0, 8) and gets -90 degrees.
        wall.GetTransform().SetLocalEulerAngles({0.0f, glm::degrees(std::atan2(-d.y, d.x)), 0.0f});
        // Extended by the thickness so that walls meeting at a corner close it.
        const float span = length + _wallThickness;
        auto& collider = wall.AddComponent<engine::BoxCollider>();
        collider.SetSize({span, _wallHeight, _wallThickness});
        collider.SetCenter({0.0f, _wallHeight * 0.5f, 0.0f});
        auto& look = wall.AddComponent<engine::render::MeshRenderer>();
        Looks::WallShape shape;
        shape.length = span;
        shape.height = _wallHeight;
        shape.thickness = _wallThickness;
        look.SetMesh(Looks::BuildWallSegment(shape));
        look.SetSharedMaterial(LevelMaterials::House());
        look.SetStatic(true);
        built_.emplace_back(&wall);
    }
}

}  // namespace Corvane::Pilfero::Game
