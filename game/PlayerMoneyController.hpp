#pragma once
// The player's lasting money across all play, kept in the preferences under "player_money".

#include "engine/core/Event.hpp"
#include "engine/di/Hooks.hpp"

#include <cstdint>

namespace Corvane::Pilfero::Game {

class PlayerMoneyController : public engine::di::IInitializable {
  public:
    engine::Event<int> onGlobalMoneySet;

    /// Loads the stored money once the game scene is composed; raises nothing.
    void Initialize() override { LoadCurrentMoney(); }
    void LoadCurrentMoney();
    /// Adds `deltaValue`; the total never goes below 0 nor past the 32-bit limit.
    void AddGlobalMoney(std::int32_t deltaValue, bool save);
    void SaveGlobalMoney() const;

    std::int32_t GlobalMoney() const { return globalMoney_; }

  private:
    void SetGlobalMoney(std::int32_t value, bool save);
    std::int32_t globalMoney_ = 0;
};

}  // namespace Corvane::Pilfero::Game
