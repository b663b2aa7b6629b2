#pragma once
// Plain white boxes for render tests: a wall-like slab standing on the floor and a floor plate whose
// top is at y = 0. Materials tint them.

#include "engine/render/Mesh.hpp"
#include "engine/render/procedural/MeshBuilder.hpp"

#include <memory>

namespace engine::render::testing {

struct SlabShape {
    float length = 2.0f;  ///< along x
    float height = 2.5f;
    float thickness = 0.2f;  ///< along z
};

inline std::shared_ptr<Mesh> BuildSlab(const SlabShape& s = {}) {
    MeshBuilder b;
    b.AddBox({0.0f, s.height * 0.5f, 0.0f}, {s.length, s.height, s.thickness}, {1, 1, 1, 1});
    return b.Build("Slab");
}

struct FloorShape {
    float width = 2.0f;  ///< x
    float depth = 2.0f;  ///< z
};

inline std::shared_ptr<Mesh> BuildFloor(const FloorShape& s = {}) {
    MeshBuilder b;
    b.AddBox({0.0f, -0.025f, 0.0f}, {s.width, 0.05f, s.depth}, {1, 1, 1, 1});
    return b.Build("Floor");
}

}  // namespace engine::render::testing
