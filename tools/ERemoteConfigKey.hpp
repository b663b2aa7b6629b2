#pragma once
// Keys of the remote settings; the member name is the key in the settings document.

#include "engine/core/Enum.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Corvane::Tools {

enum class ERemoteConfigKey : std::int32_t {
    NONE = 0,
    cooldown_interstitial = 1,    ///< [s] least time between two interstitials
    cooldown_rewarded = 2,        ///< [s] least time between a rewarded ad and the next interstitial
    start_show_interstitial = 3,  ///< first stored level index at which interstitials may show
};

}  // namespace Corvane::Tools

template <>
struct engine::EnumNames<Corvane::Tools::ERemoteConfigKey> {
    using E = Corvane::Tools::ERemoteConfigKey;
    static constexpr std::array<std::pair<E, std::string_view>, 4> values{{
        {E::NONE, "NONE"},
        {E::cooldown_interstitial, "cooldown_interstitial"},
        {E::cooldown_rewarded, "cooldown_rewarded"},
        {E::start_show_interstitial, "start_show_interstitial"},
    }};
};
