/*
 * Looks for the assets folder beside the running executable rather than in the working directory,
 * which serves only as the fallback.
 */
#include "engine/platform/AssetsLocation.hpp"

namespace engine {

std::filesystem::path BinaryDirectory() {
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    // An unreadable link gives an empty path, which makes FindAssetsDirectory skip its candidates.
    return error ? std::filesystem::path() : binary.parent_path();
}

std::filesystem::path FindAssetsDirectory(const std::filesystem::path& binaryDir,
                                          const std::vector<std::filesystem::path>& candidates) {
    if (!binaryDir.empty()) {
        for (const std::filesystem::path& candidate : candidates) {
            std::error_code error;
            const std::filesystem::path folder = (binaryDir / candidate).lexically_normal();
            // Candidate order is priority; a failed lookup counts as no folder instead of
            // throwing.
            if (std::filesystem::is_directory(folder, error)) return folder;
        }
    }
    return "assets";
}

}  // namespace engine
