#pragma once
// The object layers of the game. Colliders of the house are on Ground and Walls; characters, items
// and trigger volumes each on their own, so sight, placement and triggers can filter by layer.
//
// Which layers touch (SetGameLayerCollisions): the stage's volumes hear only bodies. The entrance
// and exit (Trigger), the valuables' and traps' volumes (Interactive) and the detection zones
// around characters and valuables (Zone) touch Player and Enemy only, so a zone riding on the
// burglar never counts as the burglar himself. The burglar and the residents do not touch: an
// agent-driven resident would otherwise shove him about. A thrown resident moves to DeadBody, which touches
// only the house (Default, Ground, Walls) and other dead bodies: it still falls on the floor and
// against the walls, but it blocks no one and sets off no volume.

#include <cstdint>

namespace engine {
class PhysicsWorld;
}

namespace Corvane::Project {

struct GameLayers {
    static constexpr int Default = 0;
    static constexpr int Ground = 8;
    static constexpr int Walls = 9;
    static constexpr int Player = 10;
    static constexpr int Enemy = 11;
    static constexpr int Interactive = 12;
    static constexpr int Trigger = 13;
    static constexpr int Zone = 14;
    static constexpr int DeadBody = 15;
    static constexpr std::uint32_t Bit(int layer) { return 1u << static_cast<unsigned>(layer); }
};

/// Names the layers for content and tools.
void NameGameLayers();

/// Sets which of the game's layers touch (see above); other pairs are left as they are.
void SetGameLayerCollisions(engine::PhysicsWorld& physics);

}  // namespace Corvane::Project
