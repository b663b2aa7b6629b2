#pragma once
/// Low-poly meshes of a house, made to read from a top-down camera. Each piece stands on the floor
/// (y = 0 at its base, floor tiles have their top at y = 0), is centred on x and z unless noted,
/// and faces +Z. Sizes are world units (metres). Vertex colours carry the piece's own palette;
/// the material's colours multiply them, so white parts take a theme's colour unchanged.

#include "engine/core/Color.hpp"

#include <memory>

namespace engine::render {
class Mesh;
}  // namespace engine::render

namespace Corvane::Pilfero::Game::Looks {

using engine::Color;
using engine::render::Mesh;

struct WallShape {
    float length = 2.0f;     ///< along x [Limit: > 0]
    float height = 2.5f;     ///< [Limit: > 0]
    float thickness = 0.2f;  ///< along z [Limit: > 0]
    Color side{1.0f, 1.0f, 1.0f, 1.0f};
    Color top{0.35f, 0.33f, 0.38f, 1.0f};  ///< the cap seen from above, darker to outline rooms
};

struct FloorTileShape {
    float width = 2.0f;  ///< x
    float depth = 2.0f;  ///< z
    float thickness = 0.05f;
    float groutWidth = 0.03f;  ///< darker border so the tile grid shows
    Color surface{1.0f, 1.0f, 1.0f, 1.0f};
    Color grout{0.8f, 0.8f, 0.8f, 1.0f};
};

/// The door's origin is at its hinge (x = 0); the leaf spans x = 0..width, so turning the object
/// about +Y opens it.
struct DoorShape {
    float width = 0.9f;
    float height = 2.1f;
    float thickness = 0.06f;
    Color leaf{0.62f, 0.42f, 0.26f, 1.0f};
    Color panel{0.55f, 0.36f, 0.22f, 1.0f};
    Color handle{0.9f, 0.78f, 0.3f, 1.0f};
};

std::shared_ptr<Mesh> BuildWallSegment(const WallShape& shape = {});
std::shared_ptr<Mesh> BuildFloorTile(const FloorTileShape& shape = {});
std::shared_ptr<Mesh> BuildDoor(const DoorShape& shape = {});

}  // namespace Corvane::Pilfero::Game::Looks
