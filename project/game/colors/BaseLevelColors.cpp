/*
 * Turns theme announcements into immediate or blended recolouring and leaves the colour work to
 * subclasses.
 */
#include "project/game/colors/BaseLevelColors.hpp"

#include "project/game/LevelsController.hpp"

namespace Corvane::Project::Game {

void BaseLevelColors::Initialize(LevelsController& levelsController) {
    levelsController.onLevelColorsConfigSet.Resubscribe<&BaseLevelColors::OnLevelColorsConfigSet>(this);
}

void BaseLevelColors::OnLevelColorsConfigSet(int, Configs::LevelColorsConfig* levelColorsConfig) {
    // A level without an authored theme keeps the colours it has.
    if (levelColorsConfig == nullptr) return;
    // With the default flags the first theme gives false and the second true, so _setted may
    // change only after this line.
    const bool animated = !_alwaysImmediately && (_setted || !_firstImmediately);
    SetLevelColorsConfig(*levelColorsConfig, animated);
    _setted = true;
}

void BaseLevelColors::OnDestroy() {
    if (_setted) ResetColors();
}

}  // namespace Corvane::Project::Game
