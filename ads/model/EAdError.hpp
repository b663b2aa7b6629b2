#pragma once
// What went wrong with an ad, whatever the network; each network maps its own codes onto it. The
// member names go to the analytics services.

#include "engine/core/Enum.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Corvane::Ads {

enum class EAdError : std::int32_t {
    NONE = 0,
    UNKNOWN = 1,
    BAD_CONNECTION = 2,
    NO_ADS = 3,
    NO_LOADED = 4,
    NETWORK_ERROR = 5,
    INTERNAL_ERROR = 6,
    DESTROYED = 7,
};

}  // namespace Corvane::Ads

template <>
struct engine::EnumNames<Corvane::Ads::EAdError> {
    using E = Corvane::Ads::EAdError;
    static constexpr std::array<std::pair<E, std::string_view>, 8> values{{
        {E::NONE, "NONE"},
        {E::UNKNOWN, "UNKNOWN"},
        {E::BAD_CONNECTION, "BAD_CONNECTION"},
        {E::NO_ADS, "NO_ADS"},
        {E::NO_LOADED, "NO_LOADED"},
        {E::NETWORK_ERROR, "NETWORK_ERROR"},
        {E::INTERNAL_ERROR, "INTERNAL_ERROR"},
        {E::DESTROYED, "DESTROYED"},
    }};
};
