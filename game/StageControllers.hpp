#pragma once
// The stage's residents, valuables and traps as the stage item sees them: their lifecycle and the
// events it listens to. Patrols, sight, taking and trap placement build on these.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "game/BaseCharacterController.hpp"
#include "game/InteractiveItems.hpp"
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

class LevelWorthItemsController : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    /// An item was taken (`full` false), then its take animation ended (`full` true).
    engine::Event<BaseInteractiveItem*, bool> onItemInvoke;
    engine::Event<> onAllItemsInvoke;
    std::vector<engine::Handle<WorthMoneyInteractiveItem>> _items;
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_items", &LevelWorthItemsController::_items));
    }

    void Initialize() override;
    void Restart(bool full) override;
    void SetActive(bool value) override;
    /// The summed worth of the stage's valuables.
    std::int32_t GetWorthValues() const;
    /// The burglar takes `item`: both reports, then "all taken" after the last one.
    void TakeItem(WorthMoneyInteractiveItem& item);
    /// True when nothing is left to take: every valuable is taken, or the stage has none.
    bool AreAllItemsTaken() const;

  private:
    std::vector<engine::Handle<WorthMoneyInteractiveItem>> taken_;
};

class LevelTrapItemsController : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    void Initialize() override {}
    void Restart(bool) override { isActive_ = false; }
    void SetActive(bool value) override { isActive_ = value; }

  private:
    bool isActive_ = false;
};

}  // namespace Corvane::Pilfero::Game
