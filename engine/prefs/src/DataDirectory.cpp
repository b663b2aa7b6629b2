/*
 * Chooses the folder for writable data and creates it when needed. An override wins; otherwise the
 * environment values go through DataDirectoryFor, which only computes a path, and Created then
 * makes the folder.
 */
#include "engine/prefs/DataDirectory.hpp"

#include "engine/log/Log.hpp"

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine::prefs {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one look the same to callers. The view points into the
// environment, so it must be used before that changes.
std::string_view EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

fs::path Created(fs::path directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) {
        log::Error("DataDirectory", "Create", "cannot create data folder '{}': {}", directory.string(),
                   error.message());
    }
    // The path is returned even when creation failed.
    return directory;
}

}  // namespace

fs::path DataDirectoryFor(std::string_view xdgDataHome, std::string_view home) {
    // Relative values of XDG_DATA_HOME are invalid and ignored, as the base-directory rules say.
    if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / kDataFolderName;
    if (!home.empty()) return fs::path(home) / ".local" / "share" / kDataFolderName;
    std::error_code error;
    fs::path current = fs::current_path(error);
    // The current directory can be unreadable or deleted; the fallback path then stays relative.
    if (error) current = ".";
    return current / kFallbackDataFolderName;
}

fs::path DefaultDataDirectory() {
    return Created(DataDirectoryFor(EnvironmentValue("XDG_DATA_HOME"), EnvironmentValue("HOME")));
}

fs::path ResolveDataDirectory(const std::optional<fs::path>& overrideDirectory) {
    if (overrideDirectory && !overrideDirectory->empty()) return Created(*overrideDirectory);
    return DefaultDataDirectory();
}

fs::path PrefsFilePath(const fs::path& dataDirectory) {
    return dataDirectory / kPrefsFileName;
}

}  // namespace engine::prefs
