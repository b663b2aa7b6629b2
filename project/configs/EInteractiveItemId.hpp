#pragma once
// Kinds of interactive items. The numbers are stored in config assets and level content, so they
// never change.

#include "engine/core/Enum.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace Corvane::Pilfero::Game {

enum class EInteractiveItemId : int {
    NONE = 0,
    WORTH_MONEY = 1101,
    TRAP_STUN_BANANA = 2011,
    TRAP_STUN_TOILET = 2012,
    TRAP_KILL_BANANA = 2111,
    TRAP_KILL_CATAPULT = 2121,
};

}  // namespace Corvane::Pilfero::Game

template <>
struct engine::EnumNames<Corvane::Pilfero::Game::EInteractiveItemId> {
    using E = Corvane::Pilfero::Game::EInteractiveItemId;
    static constexpr bool numbersAccepted = true;  // content stores the numbers
    static constexpr std::array<std::pair<E, std::string_view>, 6> values{{
        {E::NONE, "NONE"},
        {E::WORTH_MONEY, "WORTH_MONEY"},
        {E::TRAP_STUN_BANANA, "TRAP_STUN_BANANA"},
        {E::TRAP_STUN_TOILET, "TRAP_STUN_TOILET"},
        {E::TRAP_KILL_BANANA, "TRAP_KILL_BANANA"},
        {E::TRAP_KILL_CATAPULT, "TRAP_KILL_CATAPULT"},
    }};
};
