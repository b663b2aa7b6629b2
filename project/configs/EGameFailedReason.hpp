#pragma once
// Why a stage or a level failed.

#include "engine/core/Enum.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace Corvane::Pilfero::Game {

enum class EGameFailedReason : int {
    NONE = 0,
    BUSTED = 1,            ///< time ran out while the alarm was on
    TIME_OUT = 2,          ///< time ran out without an alarm
    NOT_ENOUGH_MONEY = 3,  ///< the burglar left with too little money for one star
};

}  // namespace Corvane::Pilfero::Game

template <>
struct engine::EnumNames<Corvane::Pilfero::Game::EGameFailedReason> {
    using E = Corvane::Pilfero::Game::EGameFailedReason;
    static constexpr std::array<std::pair<E, std::string_view>, 4> values{
        {{E::NONE, "NONE"},
         {E::BUSTED, "BUSTED"},
         {E::TIME_OUT, "TIME_OUT"},
         {E::NOT_ENOUGH_MONEY, "NOT_ENOUGH_MONEY"}}};
};
