#pragma once
// The tabs of the developer menu. Pages of other subsystems name the tab they belong to.

#include "engine/core/Enum.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Corvane::Tools {

enum class ECheatTab : std::int32_t {
    NONE = 0,
    APP = 1,
    GAME = 2,
    TOOLS = 3,
    SDK = 4,
};

}  // namespace Corvane::Tools

template <>
struct engine::EnumNames<Corvane::Tools::ECheatTab> {
    using E = Corvane::Tools::ECheatTab;
    static constexpr std::array<std::pair<E, std::string_view>, 5> values{
        {{E::NONE, "NONE"}, {E::APP, "APP"}, {E::GAME, "GAME"}, {E::TOOLS, "TOOLS"}, {E::SDK, "SDK"}}};
};
