#pragma once
// The residents of a stage, as the stage sees them: their lifecycle and their sightings.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "game/enemies/EnemyCharacterController.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <cstdint>
#include <vector>

namespace Corvane::Pilfero::Game {

class PlayerCharacterController;

class LevelEnemiesController : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    /// A resident saw (true) or lost sight of (false) the burglar.
    engine::Event<EnemyCharacterController*, PlayerCharacterController*, bool> onDetectPlayer;
    std::vector<engine::Handle<EnemyCharacterController>> _enemies;
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_enemies", &LevelEnemiesController::_enemies));
    }

    void Initialize() override;
    void Restart(bool full) override;
    void SetActive(bool value) override;
    /// Reports a sighting; the residents' sight calls this.
    void ReportDetection(EnemyCharacterController* enemy, PlayerCharacterController* player, bool state) {
        onDetectPlayer.Raise(enemy, player, state);
    }
};

}  // namespace Corvane::Pilfero::Game
