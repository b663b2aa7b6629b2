#pragma once
// Drives a level from its info screen to its result. The level flow itself lands with the levels
// controller and the stage items; until then the game scene starts idle.

#include "engine/core/Component.hpp"
#include "engine/di/Hooks.hpp"

namespace Corvane::Project::Game {

class GameController : public engine::Component, public engine::di::IInitializable {
  public:
    void Initialize() override;
    bool IsStarted() const { return started_; }

  private:
    bool started_ = false;
};

class DevGameController : public GameController {};

}  // namespace Corvane::Project::Game
