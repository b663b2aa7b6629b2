/*
 * Turns plain size-and-colour shapes into wall, floor tile and door meshes made of boxes. A
 * builder first replaces unusable sizes, then adds its boxes by centre and full size, and finally
 * bakes them into one named mesh. No state is kept between calls.
 */
#include "game/looks/HouseParts.hpp"

#include "engine/render/procedural/MeshBuilder.hpp"

#include <algorithm>

namespace Corvane::Pilfero::Game::Looks {

using namespace engine;
using namespace engine::render;

namespace {
// Zero, negative and NaN sizes all fail the comparison and give the fallback.
float Positive(float v, float fallback) {
    return v > 0.0f ? v : fallback;
}
}  // namespace

std::shared_ptr<Mesh> BuildWallSegment(const WallShape& s) {
    const float length = Positive(s.length, 2.0f), height = Positive(s.height, 2.5f);
    const float thickness = Positive(s.thickness, 0.2f);
    // The cap is part of the wall's height, not added to it: 0.04 for a 2.5 high wall, but 0.02
    // for one only 0.2 high.
    const float cap = std::min(0.04f, height * 0.1f);
    MeshBuilder b;
    b.AddBox({0.0f, (height - cap) * 0.5f, 0.0f}, {length, height - cap, thickness}, s.side);
    b.AddBox({0.0f, height - cap * 0.5f, 0.0f}, {length, cap, thickness}, s.top);
    return b.Build("Wall Segment");
}

std::shared_ptr<Mesh> BuildFloorTile(const FloorTileShape& s) {
    const float width = Positive(s.width, 2.0f), depth = Positive(s.depth, 2.0f);
    const float thickness = Positive(s.thickness, 0.05f);
    // At most a quarter of the shorter side, so the surface keeps at least half the tile.
    const float grout = std::clamp(s.groutWidth, 0.0f, std::min(width, depth) * 0.25f);
    MeshBuilder b;
    // A slab in grout colour with the surface raised a hair above it, inset by the grout width.
    b.AddBox({0.0f, -thickness * 0.5f - 0.002f, 0.0f}, {width, thickness, depth}, s.grout);
    // Fills y = -0.002 to 0, resting on the slab, so the two tops do not flicker against each
    // other.
    b.AddBox({0.0f, -0.001f, 0.0f}, {width - 2.0f * grout, 0.002f, depth - 2.0f * grout}, s.surface);
    return b.Build("Floor Tile");
}

std::shared_ptr<Mesh> BuildDoor(const DoorShape& s) {
    const float width = Positive(s.width, 0.9f), height = Positive(s.height, 2.1f);
    const float thickness = Positive(s.thickness, 0.06f);
    MeshBuilder b;
    b.AddBox({width * 0.5f, height * 0.5f, 0.0f}, {width, height, thickness}, s.leaf);
    // Raised panels on both faces and a knob on each side, away from the hinge.
    for (float side : {-1.0f, 1.0f}) {
        // Half the panel's 0.01 depth beyond the leaf, so its back touches the leaf's face.
        const float z = side * (thickness * 0.5f + 0.005f);
        b.AddBox({width * 0.5f, height * 0.72f, z}, {width * 0.7f, height * 0.35f, 0.01f}, s.panel);
        b.AddBox({width * 0.5f, height * 0.28f, z}, {width * 0.7f, height * 0.35f, 0.01f}, s.panel);
        b.AddBox({width - 0.1f, height * 0.48f, side * (thickness * 0.5f + 0.03f)}, {0.06f, 0.06f, 0.05f},
                 s.handle);
    }
    return b.Build("Door");
}

}  // namespace Corvane::Pilfero::Game::Looks
