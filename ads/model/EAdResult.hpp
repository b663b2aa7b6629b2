#pragma once
// The one outcome a show request receives.

#include "engine/core/Enum.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Corvane::Ads {

enum class EAdResult : std::int32_t {
    NONE = 0,            ///< never delivered
    DISPLAYED = 1,       ///< never delivered
    DISPLAY_FAILED = 2,  ///< the network could not put the ad on screen
    CLOSED = 3,          ///< a rewarded ad was closed before its reward
    COMPLETED = 4,       ///< an interstitial was closed, or a rewarded ad granted its reward
};

}  // namespace Corvane::Ads

template <>
struct engine::EnumNames<Corvane::Ads::EAdResult> {
    using E = Corvane::Ads::EAdResult;
    static constexpr std::array<std::pair<E, std::string_view>, 5> values{{
        {E::NONE, "NONE"},
        {E::DISPLAYED, "DISPLAYED"},
        {E::DISPLAY_FAILED, "DISPLAY_FAILED"},
        {E::CLOSED, "CLOSED"},
        {E::COMPLETED, "COMPLETED"},
    }};
};
