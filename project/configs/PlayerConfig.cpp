/*
 * Checks the two speeds and the trap radius, collecting findings in the passed error list; the
 * asset path is not checked here.
 */
#include "project/configs/PlayerConfig.hpp"

#include "project/configs/ConfigChecks.hpp"

namespace Corvane::Project::Configs {

void PlayerConfig::Validate(engine::ContentErrors& errors) const {
    RequireNonNegative(errors, "_moveRunSpeed", _moveRunSpeed);
    RequireNonNegative(errors, "_moveWalkingSpeed", _moveWalkingSpeed);
    RequireNonNegative(errors, "_placeTrapRadius", _placeTrapRadius);
}

}  // namespace Corvane::Project::Configs
