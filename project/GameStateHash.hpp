#pragma once
// What the game adds to a run's state hash beyond the world's objects: the level being played and
// each of its stages (outcome, alarm, money, countdown), and the stored preferences, so two runs
// that end alike in every way a player could tell hash alike.

namespace engine {
class StateHasher;
class World;
}  // namespace engine

namespace Corvane::Project {

void HashGameState(const engine::World& world, engine::StateHasher& hasher);

}  // namespace Corvane::Project
