#pragma once
// A small house for query benchmarks: a meshed floor, outer and inner walls and furniture as
// boxes, residents and a burglar as capsules on bodies, valuables as trigger boxes.

#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <glm/vec3.hpp>

#include <vector>

namespace bench {

inline constexpr int kWallLayer = 1;
inline constexpr int kCharacterLayer = 2;
inline constexpr int kItemLayer = 3;

struct HouseScene {
    HouseScene();

    engine::World world;
    engine::PhysicsWorld& physics;
    /// Eye points of the residents, each looking along +Z.
    std::vector<glm::vec3> eyes;
};

}  // namespace bench
