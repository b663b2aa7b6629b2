#pragma once
// What kind of figure a character is. The numbers may be stored by content, so they never change.

#include "engine/core/Enum.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Corvane::Pilfero::Game {

enum class ECharacterType : std::int32_t {
    NONE = 0,
    PLAYER = 100,
    ENEMY = 200,
};

}  // namespace Corvane::Pilfero::Game

template <>
struct engine::EnumNames<Corvane::Pilfero::Game::ECharacterType> {
    using E = Corvane::Pilfero::Game::ECharacterType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> values{
        {{E::NONE, "NONE"}, {E::PLAYER, "PLAYER"}, {E::ENEMY, "ENEMY"}}};
};
