/*
 * Holds the game-wide timing values as one data asset. Fields() lists the members by name, the
 * getters give read-only access, and Validate reports negative values under those same names.
 */
#pragma once
// Game-wide delays and timers.

#include "engine/assets/Asset.hpp"
#include "engine/core/Fields.hpp"

#include <cstdint>
#include <string_view>

namespace Corvane::Project::Configs {

class GameConfigs : public engine::DataAsset {
  public:
    // Spells out the same prefix as kConfigMenuRoot rather than using it, so a change of the menu
    // root has to be made here too.
    static constexpr std::string_view kMenuPath = "Corvane/Configs/GameConfigs";
    static constexpr int kMenuOrder = 100;

    float _stagesChangeTime = 1.0f;
    float _levelsChangeDelay = 2.0f;
    float _stagesChangeDelay = 1.0f;
    float _alarmDelay = 0.25f;
    std::int32_t _alarmTimer = 5;

    static constexpr auto Fields() {
        using engine::Field;
        // Validate repeats these names as strings, so renaming a field means changing both places
        // to keep error paths correct.
        return std::make_tuple(Field("_stagesChangeTime", &GameConfigs::_stagesChangeTime),
                               Field("_levelsChangeDelay", &GameConfigs::_levelsChangeDelay),
                               Field("_stagesChangeDelay", &GameConfigs::_stagesChangeDelay),
                               Field("_alarmDelay", &GameConfigs::_alarmDelay),
                               Field("_alarmTimer", &GameConfigs::_alarmTimer));
    }

    float StagesChangeTime() const { return _stagesChangeTime; }
    float LevelsChangeDelay() const { return _levelsChangeDelay; }
    float StagesChangeDelay() const { return _stagesChangeDelay; }
    float GetAlarmDelay() const { return _alarmDelay; }
    std::int32_t GetAlarmTimer() const { return _alarmTimer; }

    void Validate(engine::ContentErrors& errors) const override;
};

}  // namespace Corvane::Project::Configs
