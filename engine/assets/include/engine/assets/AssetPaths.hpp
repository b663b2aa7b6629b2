#pragma once
/// Resources paths: "configs/GameConfigs" names assets/configs/GameConfigs.json. A path that could
/// leave the assets root (absolute, "..", a link pointing outside) is refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ResolvedPath {
    std::filesystem::path file;  ///< the JSON file on disk
    std::string error;           ///< why the path was refused; empty when `file` is set
};

/// The file a resources path names under `root`, or the reason it is refused. Does not check that
/// the file exists, only that it would be inside `root`.
ResolvedPath ResolveAssetPath(const std::filesystem::path& root, std::string_view path);

}  // namespace engine
