#pragma once
/// Writes steps in the line format of docs/scripts.md, so that ParseScript reads back the same
/// steps (numbers exactly: recordings replay bit for bit).

#include "engine/script/Script.hpp"

#include <string>

namespace engine::script {

/// One line, without its line break: the step's time, then the step.
std::string FormatStep(const Step& step);
/// The header lines ("seed", "screen") and every step, one per line.
std::string FormatScript(const Script& script);

}  // namespace engine::script
