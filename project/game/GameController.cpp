#include "project/game/GameController.hpp"

#include "engine/log/Log.hpp"

namespace Corvane::Project::Game {

void GameController::Initialize() {
    started_ = true;
    engine::log::Info("GameController", "Initialize", "the game scene is composed");
}

}  // namespace Corvane::Project::Game
