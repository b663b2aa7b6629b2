#pragma once
// The ad format. BANNER has the value of REWARDED, so wherever a type is compared or used as a
// key a banner counts as a rewarded ad; nothing passes BANNER (banners have operations of their own).

#include "engine/core/Enum.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Corvane::Ads {

enum class EAdType : std::int32_t {
    NONE = 0,
    INTERSTITIAL = 1000,
    REWARDED = 2000,
    BANNER = 2000,
};

}  // namespace Corvane::Ads

template <>
struct engine::EnumNames<Corvane::Ads::EAdType> {
    using E = Corvane::Ads::EAdType;
    // BANNER shares REWARDED's value, so its name reads as "REWARDED".
    static constexpr std::array<std::pair<E, std::string_view>, 4> values{{
        {E::NONE, "NONE"},
        {E::INTERSTITIAL, "INTERSTITIAL"},
        {E::REWARDED, "REWARDED"},
        {E::BANNER, "BANNER"},
    }};
};
