#pragma once
/// Reads the line format of play scripts (docs/scripts.md) into a Script. A pure function of the
/// text: it touches no world, file or global state, never throws and reports every bad line with
/// its number, so it can be fed anything.

#include "engine/script/Script.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine::script {

struct ScriptParse {
    Script script;                    ///< the steps of the good lines (use it only when Ok())
    std::vector<ScriptError> errors;  ///< one per bad line, in line order
    bool Ok() const { return errors.empty(); }
};

/// [Limit: text <= kMaxScriptBytes] Longer text is refused as a whole.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{64} * 1024 * 1024;

ScriptParse ParseScript(std::string_view text);

/// "FILE:LINE: message", one error per line.
std::string FormatErrors(std::string_view source, const std::vector<ScriptError>& errors);

}  // namespace engine::script
