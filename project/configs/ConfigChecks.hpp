#pragma once
// Shared checks of config values, reported against the file's "/fields".

#include "engine/assets/ContentErrors.hpp"

#include <string>

namespace Corvane::Project::Configs {

inline void RequireNonNegative(engine::ContentErrors& errors, const char* field, double value) {
    if (value < 0.0)
        errors.Add(std::string("/fields/") + field,
                   "must not be negative (it is " + std::to_string(value) + ")");
}

}  // namespace Corvane::Project::Configs
