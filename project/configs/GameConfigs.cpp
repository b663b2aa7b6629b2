/*
 * Reports each negative delay or timer under its own field name; zero passes, and one bad value
 * does not stop the checks that follow it.
 */
#include "project/configs/GameConfigs.hpp"

#include "project/configs/ConfigChecks.hpp"

namespace Corvane::Project::Configs {

void GameConfigs::Validate(engine::ContentErrors& errors) const {
    RequireNonNegative(errors, "_stagesChangeTime", _stagesChangeTime);
    RequireNonNegative(errors, "_levelsChangeDelay", _levelsChangeDelay);
    RequireNonNegative(errors, "_stagesChangeDelay", _stagesChangeDelay);
    RequireNonNegative(errors, "_alarmDelay", _alarmDelay);
    RequireNonNegative(errors, "_alarmTimer", _alarmTimer);
}

}  // namespace Corvane::Project::Configs
