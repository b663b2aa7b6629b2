#pragma once
// The base of the burglar and the residents: something a stage switches on and off. The movement,
// animation and emotions of characters build on it.

#include "engine/core/Component.hpp"
#include "project/game/ILevelItemComponent.hpp"

namespace Corvane::Pilfero::Game {

class BaseCharacterController : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    void Initialize() override {}
    void Restart(bool) override { isActive_ = false; }
    void SetActive(bool value) override { isActive_ = value; }
    bool IsActive() const { return isActive_; }

  private:
    bool isActive_ = false;
};

}  // namespace Corvane::Pilfero::Game
