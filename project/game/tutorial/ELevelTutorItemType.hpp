#pragma once
// The kind of a stage tutorial step, authored on each step. The numbers are stored by content.

#include "engine/core/Enum.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Corvane::Project::Game {

enum class ELevelTutorItemType : std::int32_t {
    NONE = 0,
    WORTH_ITEM = 1000,  ///< take this valuable
    TRAP_ITEM = 2000,   ///< put this trap on this spot
};

}  // namespace Corvane::Project::Game

template <>
struct engine::EnumNames<Corvane::Project::Game::ELevelTutorItemType> {
    using E = Corvane::Project::Game::ELevelTutorItemType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> values{
        {{E::NONE, "NONE"}, {E::WORTH_ITEM, "WORTH_ITEM"}, {E::TRAP_ITEM, "TRAP_ITEM"}}};
};
