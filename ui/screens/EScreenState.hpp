#pragma once
/// The open/close state of a screen. Values are grouped by tens: 1x while opening or open, 2x
/// while closing or closed, so a screen may open from 2x and close from 1x.

#include "engine/core/Enum.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Corvane::UI::Screens {

enum class EScreenState : std::int32_t {
    NONE = 0,      ///< never shown or hidden since creation
    OPENING = 10,  ///< show started, not finished
    OPEN = 11,     ///< shown
    CLOSING = 20,  ///< hide started, not finished
    CLOSE = 21,    ///< hidden
};

/// True for CLOSING and CLOSE.
constexpr bool CanOpen(EScreenState state) {
    return state == EScreenState::CLOSING || state == EScreenState::CLOSE;
}
/// True for OPENING and OPEN.
constexpr bool CanClose(EScreenState state) {
    return state == EScreenState::OPENING || state == EScreenState::OPEN;
}

}  // namespace Corvane::UI::Screens

template <>
struct engine::EnumNames<Corvane::UI::Screens::EScreenState> {
    using E = Corvane::UI::Screens::EScreenState;
    static constexpr std::array<std::pair<E, std::string_view>, 5> values{{
        {E::NONE, "NONE"},
        {E::OPENING, "OPENING"},
        {E::OPEN, "OPEN"},
        {E::CLOSING, "CLOSING"},
        {E::CLOSE, "CLOSE"},
    }};
};
