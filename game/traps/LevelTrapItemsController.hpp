/*
 * Holds an on/off flag for the level's traps: SetActive sets it, and Restart clears it whichever
 * kind of restart is asked for, so activation has to come after a restart.
 */
#pragma once
// The traps placed in a stage.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <cstdint>
#include <vector>

namespace Corvane::Pilfero::Game {

class LevelTrapItemsController : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    void Initialize() override {}
    void Restart(bool) override { isActive_ = false; }
    void SetActive(bool value) override { isActive_ = value; }

  private:
    bool isActive_ = false;
};

}  // namespace Corvane::Pilfero::Game
