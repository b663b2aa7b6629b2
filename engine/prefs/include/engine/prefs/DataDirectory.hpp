#pragma once
/// Where the program keeps its writable data (preferences, logs, saves).

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::prefs {

/// The preferences file inside the data directory.
inline constexpr std::string_view kPrefsFileName = "prefs.sqlite";
/// Folder under the user's data home.
inline constexpr std::string_view kDataFolderName = "pilfero";
/// Folder under the current directory when the environment names no home.
inline constexpr std::string_view kFallbackDataFolderName = "pilfero-data";

/// "$XDG_DATA_HOME/pilfero" when that variable is an absolute path, else "$HOME/.local/share/pilfero"
/// when HOME is set, else "<current directory>/pilfero-data". Pure: reads no environment, creates nothing.
std::filesystem::path DataDirectoryFor(std::string_view xdgDataHome, std::string_view home);

/// DataDirectoryFor the process environment, created on demand.
std::filesystem::path DefaultDataDirectory();

/// `overrideDirectory` when given (the --data-dir option), else DefaultDataDirectory(); created on
/// demand. A folder that cannot be created is logged; files opened in it then fail with their names.
std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& overrideDirectory);

/// `dataDirectory` / kPrefsFileName.
std::filesystem::path PrefsFilePath(const std::filesystem::path& dataDirectory);

}  // namespace engine::prefs
