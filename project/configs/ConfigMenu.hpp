#pragma once
// Every config class names the editor menu entry that creates it, and its place in that menu.

#include <string_view>

namespace Corvane::Project::Configs {

inline constexpr std::string_view kConfigMenuRoot = "Corvane/Configs/";

}  // namespace Corvane::Project::Configs
