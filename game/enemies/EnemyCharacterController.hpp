#pragma once
// A resident of a house. Its patrols, sight and reactions to traps build on this; the stage sets its
// alarm state.

#include "game/characters/BaseCharacterController.hpp"

namespace Corvane::Pilfero::Game {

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
