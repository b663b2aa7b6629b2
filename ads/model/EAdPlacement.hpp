#pragma once
// Where in the game an ad is asked for; the prefix is the format (I interstitial, R rewarded, B
// banner). The member names go to the analytics services.

#include "engine/core/Enum.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Corvane::Ads {

enum class EAdPlacement : std::int32_t {
    NONE = 0,
    DEFAULT = 1,
    I_DEFAULT = 2,
    I_LEVEL_COMPLETE = 3,
    R_DEFAULT = 4,
    R_HINT = 5,
    B_DEFAULT = 6,
};

}  // namespace Corvane::Ads

template <>
struct engine::EnumNames<Corvane::Ads::EAdPlacement> {
    using E = Corvane::Ads::EAdPlacement;
    static constexpr std::array<std::pair<E, std::string_view>, 7> values{{
        {E::NONE, "NONE"},
        {E::DEFAULT, "DEFAULT"},
        {E::I_DEFAULT, "I_DEFAULT"},
        {E::I_LEVEL_COMPLETE, "I_LEVEL_COMPLETE"},
        {E::R_DEFAULT, "R_DEFAULT"},
        {E::R_HINT, "R_HINT"},
        {E::B_DEFAULT, "B_DEFAULT"},
    }};
};
