#pragma once
// The emotion a character shows over its head: the burglar's DANGER while a resident is close, and
// ALARM once the alarm is on (the burglar) or for the resident who raised it.

#include "engine/core/Enum.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Corvane::Pilfero::Game {

enum class ECharacterEmotion : std::int32_t {
    NONE = 0,
    DANGER = 10,
    ALARM = 11,
};

}  // namespace Corvane::Pilfero::Game

template <>
struct engine::EnumNames<Corvane::Pilfero::Game::ECharacterEmotion> {
    using E = Corvane::Pilfero::Game::ECharacterEmotion;
    static constexpr std::array<std::pair<E, std::string_view>, 3> values{
        {{E::NONE, "NONE"}, {E::DANGER, "DANGER"}, {E::ALARM, "ALARM"}}};
};
