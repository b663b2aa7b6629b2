/*
 * Builds the ground as one white box centred at y = -0.05 and 0.1 thick, which puts its top face
 * at y = 0.
 */
#include "game/looks/Ground.hpp"

#include "engine/render/procedural/MeshBuilder.hpp"

namespace Corvane::Pilfero::Game::Looks {

std::shared_ptr<engine::render::Mesh> BuildGroundSlab(float size) {
    engine::render::MeshBuilder b;
    b.AddBox({0.0f, -0.05f, 0.0f}, {size, 0.1f, size}, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    return b.Build("Ground Slab");
}

}  // namespace Corvane::Pilfero::Game::Looks
