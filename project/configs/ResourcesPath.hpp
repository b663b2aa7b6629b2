#pragma once
// Asset paths may carry the object-template file extension; resources are loaded without it.

#include <string>

namespace Corvane::Project::Configs {

inline constexpr const char* kTemplateExtension = ".json";

/// `path` without the template extension when it ends with it; otherwise unchanged.
inline std::string ResourcesPathOf(const std::string& path) {
    const std::string ext = kTemplateExtension;
    if (path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0)
        return path.substr(0, path.rfind(ext));
    return path;
}

}  // namespace Corvane::Project::Configs
