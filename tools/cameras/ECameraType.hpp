/*
 * Defines the camera roles and pairs each with its name in an EnumNames specialisation, so that
 * generic engine code can turn a role into text.
 */
#pragma once
// The roles a scene camera can play; the camera registry finds cameras by role.

#include "engine/core/Enum.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Corvane::Tools {

// The numbers are written out, so adding a role does not shift the others.
enum class ECameraType : std::int32_t {
    NONE = 0,
    MAIN = 1,
    UI = 2,
    GAME = 3,
    OVERLAY = 10,
    SCREENSHOT = 100,
};

}  // namespace Corvane::Tools

template <>
struct engine::EnumNames<Corvane::Tools::ECameraType> {
    using E = Corvane::Tools::ECameraType;
    // A new role needs a pair here and a larger count. More pairs than the count fail to compile;
    // fewer leave extra entries that read as NONE with an empty name.
    static constexpr std::array<std::pair<E, std::string_view>, 6> values{{{E::NONE, "NONE"},
                                                                           {E::MAIN, "MAIN"},
                                                                           {E::UI, "UI"},
                                                                           {E::GAME, "GAME"},
                                                                           {E::OVERLAY, "OVERLAY"},
                                                                           {E::SCREENSHOT, "SCREENSHOT"}}};
};
