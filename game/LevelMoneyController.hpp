#pragma once
// The money the burglar has taken in the current run of one stage.

#include "engine/core/Event.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <cstdint>

namespace Corvane::Pilfero::Game {

class LevelMoneyController : public Project::Game::ILevelItemComponent {
  public:
    engine::Event<int> onLevelMoneySet;

    void Initialize() override { ResetLevelMoney(); }
    void Restart(bool) override { ResetLevelMoney(); }
    void SetActive(bool) override {}
    void ResetLevelMoney() { SetLevelMoney(0); }
    /// Adds `deltaValue` (which may be negative); the total never goes below 0 nor past the 32-bit limit.
    void AddLevelMoney(std::int32_t deltaValue);

    std::int32_t LevelMoney() const { return levelMoney_; }

  private:
    void SetLevelMoney(std::int32_t value) {
        levelMoney_ = value;
        onLevelMoneySet.Raise(value);
    }
    std::int32_t levelMoney_ = 0;
};

}  // namespace Corvane::Pilfero::Game
