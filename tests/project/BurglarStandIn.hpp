#pragma once
// A scripted burglar: places the game scene's burglar where a test wants him and lets the physics
// see him there, so the stage's trigger volumes react as they would to a player.

#include "engine/core/World.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "project/game/LevelStageItem.hpp"

#include <glm/glm.hpp>

namespace Corvane::Project {

class BurglarStandIn {
  public:
    explicit BurglarStandIn(engine::World& world) : world_(world) {}

    Pilfero::Game::PlayerCharacterController* Player() const {
        return world_.FindFirstActive<Pilfero::Game::PlayerCharacterController>();
    }
    /// Puts him at `position` and runs a few frames so triggers notice.
    void MoveTo(const glm::vec3& position, int frames = 3) {
        Player()->GetTransform().SetPosition(position);
        for (int i = 0; i < frames; ++i) world_.Step(1.0f / 60.0f);
    }
    /// Start point, then a step into the house (leaving the entrance area).
    void Enter(Game::LevelStageItem& stage) {
        auto* enterExit = stage.GetEnterExitController();
        MoveTo(enterExit->GetStartPoint()->Position());
        MoveTo(enterExit->GetStartPoint()->Position() + glm::vec3(0.0f, 0.0f, -3.0f));
    }
    /// Takes valuables of the stage until at least `money` is taken: stands at each one until it
    /// goes off (at most a few seconds each).
    void Take(Game::LevelStageItem& stage, int money) {
        auto* items = stage._interactiveItemsController.Get();
        for (auto& item : items->_items) {
            if (stage.GetMoneyController().LevelMoney() >= money) break;
            if (!item || !item->IsActive()) continue;
            MoveTo(item->GetItemTransform().Position(), 1);
            for (int frame = 0; frame < 60 * 5 && item->IsActive(); ++frame) world_.Step(1.0f / 60.0f);
        }
    }
    /// Switches the stage's residents off, for tests of the stage's other rules: a stand-in who
    /// jumps from spot to spot would otherwise be seen wherever a cone happens to be.
    void LookAway(Game::LevelStageItem& stage) {
        if (auto* residents = stage.GetEnemiesController()) residents->SetActive(false);
    }
    void Leave(Game::LevelStageItem& stage) {
        MoveTo(stage.GetEnterExitController()->GetExitPoint()->Position());
    }

  private:
    engine::World& world_;
};

}  // namespace Corvane::Project
