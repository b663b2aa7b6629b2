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

/// A resident. Its sight and patrols build on this; the stage sets its alarm state.
class EnemyCharacterController : public BaseCharacterController {
  public:
    void SetAlarmState(bool value) { isAlarm_ = value; }
    bool IsAlarmState() const { return isAlarm_; }
    void Restart(bool full) override {
        BaseCharacterController::Restart(full);
        isAlarm_ = false;
    }

  private:
    bool isAlarm_ = false;
};

}  // namespace Corvane::Pilfero::Game
