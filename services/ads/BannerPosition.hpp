/*
 * Defines the anchor points a banner can take and gives each a text name through a specialisation
 * of the engine's name table.
 */
#pragma once
// Where the ad network puts its banner on the screen.

#include "engine/core/Enum.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace Corvane::Services {

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

}  // namespace Corvane::Services

template <>
struct engine::EnumNames<Corvane::Services::BannerPosition> {
    using E = Corvane::Services::BannerPosition;
    // The table is kept by hand: a new enumerator needs its own pair and a larger count here, and
    // the compiler won't report one that is missing.
    static constexpr std::array<std::pair<E, std::string_view>, 9> values{{
        {E::TopLeft, "TopLeft"},
        {E::TopCenter, "TopCenter"},
        {E::TopRight, "TopRight"},
        {E::Centered, "Centered"},
        {E::CenterLeft, "CenterLeft"},
        {E::CenterRight, "CenterRight"},
        {E::BottomLeft, "BottomLeft"},
        {E::BottomCenter, "BottomCenter"},
        {E::BottomRight, "BottomRight"},
    }};
};
