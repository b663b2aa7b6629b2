#pragma once
// The object layers of the game. Colliders of the house are on Ground and Walls; characters, items
// and trigger volumes each on their own, so sight, placement and triggers can filter by layer.

#include <cstdint>

namespace Corvane::Project {

struct GameLayers {
    static constexpr int Default = 0;
    static constexpr int Ground = 8;
    static constexpr int Walls = 9;
    static constexpr int Player = 10;
    static constexpr int Enemy = 11;
    static constexpr int Interactive = 12;
    static constexpr int Trigger = 13;
    static constexpr std::uint32_t Bit(int layer) { return 1u << static_cast<unsigned>(layer); }
};

/// Names the layers for content and tools.
void NameGameLayers();

}  // namespace Corvane::Project
