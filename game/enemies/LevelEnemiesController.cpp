/*
 * Passes each lifecycle call on to the listed residents in list order, skipping handles that hold
 * nothing, so an unset slot does not stop the rest.
 */
#include "game/enemies/LevelEnemiesController.hpp"

namespace Corvane::Pilfero::Game {

void LevelEnemiesController::Initialize() {
    for (auto& enemy : _enemies)
        if (enemy) enemy->Initialize();
}

void LevelEnemiesController::Restart(bool full) {
    for (auto& enemy : _enemies)
        if (enemy) enemy->Restart(full);
}

void LevelEnemiesController::SetActive(bool value) {
    for (auto& enemy : _enemies)
        if (enemy) enemy->SetActive(value);
}

}  // namespace Corvane::Pilfero::Game
