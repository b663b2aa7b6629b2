#pragma once
/// Where the assets are when --assets does not say: looked for relative to the folder of the running
/// binary, so an installed game (bin/ beside share/<game>/assets) and one started from its build
/// tree both find theirs, from whatever the working folder is.

#include <filesystem>
#include <vector>

namespace engine {

/// The folder of the running binary (from /proc/self/exe); empty when the system does not tell.
std::filesystem::path BinaryDirectory();

/// The first of `candidates` (each relative to `binaryDir`, or absolute) that is a folder, made
/// absolute; else "assets" in the working folder.
std::filesystem::path FindAssetsDirectory(const std::filesystem::path& binaryDir,
                                          const std::vector<std::filesystem::path>& candidates);

}  // namespace engine
