#pragma once
// The analytics event parameters; the member name is the parameter name sent. level_name and the
// stage_* names belong to the vocabulary but no event carries them.

#include "engine/core/Enum.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Corvane::Analytics {

enum class EAnalyticsParameter : std::int32_t {
    NONE = 0,
    error = 1,
    level_number = 2,
    level_id = 3,
    level_name = 4,
    stage_id = 5,
    stage_name = 6,
    stage_image_id = 7,
    stage_image_name = 8,
    coins = 9,
    time = 10,
    reason = 11,
    placement = 12,
    type_trap = 13,
};

}  // namespace Corvane::Analytics

template <>
struct engine::EnumNames<Corvane::Analytics::EAnalyticsParameter> {
    using E = Corvane::Analytics::EAnalyticsParameter;
    static constexpr std::array<std::pair<E, std::string_view>, 14> values{{
        {E::NONE, "NONE"},
        {E::error, "error"},
        {E::level_number, "level_number"},
        {E::level_id, "level_id"},
        {E::level_name, "level_name"},
        {E::stage_id, "stage_id"},
        {E::stage_name, "stage_name"},
        {E::stage_image_id, "stage_image_id"},
        {E::stage_image_name, "stage_image_name"},
        {E::coins, "coins"},
        {E::time, "time"},
        {E::reason, "reason"},
        {E::placement, "placement"},
        {E::type_trap, "type_trap"},
    }};
};
