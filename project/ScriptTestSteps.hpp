#pragma once
// The steps a play script may run for tests ("test VERB ..."), until the stage world lets a script
// do the same by playing:
//   test place OBJECT POINT [DX DY DZ]  puts the object (PlayerCharacter, the burglar) at a named
//                                       point of the stage being played (StartPoint, Exit, ...),
//                                       offset by DX DY DZ world units; the physics sees him there
//                                       from the next fixed step
//   test take MONEY|all                 takes the stage's valuables in order until its money
//                                       reaches MONEY (or all of them)
//   test stored KEY VALUE               fails unless the stored preference KEY (player_money,
//                                       player_level_current, game_level_complete_0, ...) holds VALUE
//                                       ("none": nothing is stored under KEY)

#include "engine/platform/App.hpp"

#include <string>
#include <vector>

namespace Corvane::Project {

/// Why `words` is no test step of the game; empty when it is one.
std::string CheckScriptTestStep(const std::vector<std::string>& words);
/// Runs a checked test step; returns why it failed, empty when it ran.
std::string RunScriptTestStep(engine::AppContext& app, const std::vector<std::string>& words);

}  // namespace Corvane::Project
