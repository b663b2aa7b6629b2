/*
 * Moves the burglar to a stage's start point by following a chain of events. Initialize listens
 * for the level item, that handler listens for its stages, and the stage handler listens for the
 * stage's start, which places him. Each link removes its handler before adding it, so a repeated
 * level or stage does not place him twice per start.
 */
#include "game/player/PlayerCharacterController.hpp"

#include "engine/core/GameObject.hpp"
#include "project/game/LevelsController.hpp"

namespace Corvane::Pilfero::Game {

void PlayerCharacterController::Initialize(Project::Game::LevelsController& levelsController) {
    levelsController.onLevelItemSet.Remove<&PlayerCharacterController::OnLevelItemSet>(this);
    levelsController.onLevelItemSet.Add<&PlayerCharacterController::OnLevelItemSet>(this);
}

void PlayerCharacterController::OnLevelItemSet(int, Project::Game::LevelItem* levelItem) {
    levelItem->onLevelStageSet.Remove<&PlayerCharacterController::OnLevelStageSet>(this);
    levelItem->onLevelStageSet.Add<&PlayerCharacterController::OnLevelStageSet>(this);
}

void PlayerCharacterController::OnLevelStageSet(Project::Game::LevelStageItem* stage) {
    if (stage == nullptr) return;
    stage->onStart.Remove<&PlayerCharacterController::OnStageStart>(this);
    stage->onStart.Add<&PlayerCharacterController::OnStageStart>(this);
}

void PlayerCharacterController::OnStageStart(Project::Game::LevelStageItem* stage) {
    if (stage != nullptr) PlaceAtStart(*stage);
}

void PlayerCharacterController::PlaceAtStart(Project::Game::LevelStageItem& stage) {
    auto* enterExit = stage.GetEnterExitController();
    // Without an enter/exit controller or a start point he keeps his present position and facing.
    if (enterExit == nullptr || enterExit->GetStartPoint() == nullptr) return;
    GetTransform().SetPosition(enterExit->GetStartPoint()->Position());
    GetTransform().SetForward({0.0f, 0.0f, -1.0f});  // facing into the house
}

}  // namespace Corvane::Pilfero::Game
