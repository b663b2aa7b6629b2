#pragma once
/// Low-poly furniture, with the conventions of HouseParts.hpp: standing on y = 0, centred on x and
/// z, the front (where one sits or lies down) towards +Z. Sizes are world units.

#include "engine/core/Color.hpp"

#include <memory>

namespace engine::render {
class Mesh;
}  // namespace engine::render

namespace Corvane::Pilfero::Game::Looks {

using engine::Color;
using engine::render::Mesh;

struct TableShape {
    float width = 1.2f;
    float depth = 0.8f;
    float height = 0.75f;
    Color top{0.7f, 0.5f, 0.32f, 1.0f};
    Color legs{0.5f, 0.34f, 0.2f, 1.0f};
};

struct ChairShape {
    float width = 0.45f;
    float depth = 0.45f;
    float seatHeight = 0.45f;
    float backHeight = 0.45f;  ///< above the seat
    Color wood{0.6f, 0.42f, 0.25f, 1.0f};
    Color seat{0.75f, 0.3f, 0.25f, 1.0f};
};

struct SofaShape {
    float width = 2.0f;
    float depth = 0.9f;
    float height = 0.8f;
    float seatHeight = 0.42f;
    Color body{0.3f, 0.45f, 0.65f, 1.0f};
    Color cushions{0.42f, 0.58f, 0.78f, 1.0f};
};

/// The head end (headboard and pillows) is at −Z.
struct BedShape {
    float width = 1.6f;
    float length = 2.1f;
    float height = 0.5f;
    Color frame{0.55f, 0.38f, 0.24f, 1.0f};
    Color sheet{0.95f, 0.95f, 0.92f, 1.0f};
    Color blanket{0.35f, 0.55f, 0.4f, 1.0f};
    Color pillow{1.0f, 1.0f, 1.0f, 1.0f};
};

/// The cistern is at −Z, the bowl opens towards +Z.
struct ToiletShape {
    float scale = 1.0f;  ///< 1 is a real toilet (about 0.75 tall)
    Color ceramic{0.96f, 0.96f, 0.98f, 1.0f};
    Color seat{0.85f, 0.85f, 0.9f, 1.0f};
    Color water{0.55f, 0.75f, 0.9f, 1.0f};
};

std::shared_ptr<Mesh> BuildTable(const TableShape& shape = {});
std::shared_ptr<Mesh> BuildChair(const ChairShape& shape = {});
std::shared_ptr<Mesh> BuildSofa(const SofaShape& shape = {});
std::shared_ptr<Mesh> BuildBed(const BedShape& shape = {});
std::shared_ptr<Mesh> BuildToilet(const ToiletShape& shape = {});

}  // namespace Corvane::Pilfero::Game::Looks
