#pragma once
// Keys of the stored preferences. The stored key text is the member's name (with "_" and a postfix
// for per-level flags); the numeric values are never stored.

#include "engine/core/Enum.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace Corvane::Tools {

enum class EPrefsKey {
    NONE = 0,
    app_user_id = 1,
    app_remote_config = 2,
    game_tutor_complete = 3,
    game_level_complete = 4,
    player_money = 5,
    player_level_current = 6,
    settings_vibration_enable = 7,
};

}  // namespace Corvane::Tools

template <>
struct engine::EnumNames<Corvane::Tools::EPrefsKey> {
    using E = Corvane::Tools::EPrefsKey;
    static constexpr std::array<std::pair<E, std::string_view>, 8> values{{
        {E::NONE, "NONE"},
        {E::app_user_id, "app_user_id"},
        {E::app_remote_config, "app_remote_config"},
        {E::game_tutor_complete, "game_tutor_complete"},
        {E::game_level_complete, "game_level_complete"},
        {E::player_money, "player_money"},
        {E::player_level_current, "player_level_current"},
        {E::settings_vibration_enable, "settings_vibration_enable"},
    }};
};
