// Stage money and the player's stored money.
#include "game/LevelMoneyController.hpp"
#include "game/PlayerMoneyController.hpp"
#include "game/SaturatingMoney.hpp"
#include "tools/PrefsController.hpp"

#include <algorithm>

namespace Corvane::Pilfero::Game {

using Tools::EPrefsKey;
using Tools::PrefsController;

void LevelMoneyController::AddLevelMoney(std::int32_t deltaValue) {
    // A total of 30 with -50 added gives -20, which is lifted to 0. Listeners are told even when
    // the total stays the same.
    SetLevelMoney(std::max(0, SaturatingAdd(levelMoney_, deltaValue)));
}

void PlayerMoneyController::LoadCurrentMoney() {
    globalMoney_ = PrefsController::GetInt(EPrefsKey::player_money, 0);
}

void PlayerMoneyController::AddGlobalMoney(std::int32_t deltaValue, bool save) {
    SetGlobalMoney(std::max(0, SaturatingAdd(globalMoney_, deltaValue)), save);
}

void PlayerMoneyController::SetGlobalMoney(std::int32_t value, bool save) {
    globalMoney_ = value;
    // The member is set first, because SaveGlobalMoney writes the member and not `value`. Without
    // `save` the new total stays in memory until a later save.
    if (save) SaveGlobalMoney();
    onGlobalMoneySet.Raise(value);
}

void PlayerMoneyController::SaveGlobalMoney() const {
    PrefsController::SetInt(EPrefsKey::player_money, globalMoney_, true);
}

}  // namespace Corvane::Pilfero::Game
