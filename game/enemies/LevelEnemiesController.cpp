#include "game/enemies/LevelEnemiesController.hpp"

namespace Corvane::Pilfero::Game {

void LevelEnemiesController::Initialize() {
    onDetectPlayer.Clear();
    for (auto& handle : _characterControllers) {
        EnemyCharacterController* enemy = handle.Get();
        if (enemy == nullptr) continue;
        // The resident's Initialize drops its subscribers, ours included: subscribe after it.
        enemy->Initialize();
        enemy->onDetectPlayer.Add<&LevelEnemiesController::OnDetectPlayer>(this);
        enemy->onEmotionChange.Add<&LevelEnemiesController::OnEmotionChange>(this);
    }
}

void LevelEnemiesController::Restart(bool full) {
    if (!full) return;
    for (auto& enemy : _characterControllers)
        if (enemy) enemy->Restart(true);
}

void LevelEnemiesController::SetActive(bool value) {
    for (auto& enemy : _characterControllers)
        if (enemy) enemy->SetActive(value);
}

void LevelEnemiesController::OnDetectPlayer(EnemyCharacterController* enemy,
                                            PlayerCharacterController* player, bool state) {
    onDetectPlayer.Raise(enemy, player, state);
}

void LevelEnemiesController::OnEmotionChange(BaseCharacterController* character, ECharacterEmotion emotion) {
    onCharacterEmotion.Raise(character, emotion);
}

}  // namespace Corvane::Pilfero::Game
