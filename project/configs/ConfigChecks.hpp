#pragma once
// Shared checks of config values, reported against the file's "/fields".

#include "engine/assets/Asset.hpp"
#include "engine/assets/ContentErrors.hpp"
#include "project/configs/ResourcesPath.hpp"

#include <string>

namespace Corvane::Project::Configs {

inline void RequireNonNegative(engine::ContentErrors& errors, const char* field, double value) {
    if (value < 0.0)
        errors.Add(std::string("/fields/") + field,
                   "must not be negative (it is " + std::to_string(value) + ")");
}

/// An authored template path must be set and name a template file (with or without its extension).
inline void RequireTemplate(engine::ContentErrors& errors, const engine::ContentLookup& content,
                            const char* field, const std::string& assetPath) {
    const std::string where = std::string("/fields/") + field;
    if (assetPath.empty()) {
        errors.Add(where, "the path of the object template is missing");
        return;
    }
    if (const std::string problem = content.ProblemWith(ResourcesPathOf(assetPath)); !problem.empty())
        errors.Add(where, "names no template: " + problem);
}

}  // namespace Corvane::Project::Configs
