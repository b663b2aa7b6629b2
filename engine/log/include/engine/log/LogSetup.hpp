#pragma once
/// Start-up configuration of the engine log: level, sinks and the size of the recent-lines ring.
/// Configure may be called again at any time; later calls replace the earlier settings.

#include "engine/log/Log.hpp"
#include "engine/log/LogRing.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::log {

struct Options {
    /// Entries below this level reach neither the sinks nor the ring. `Off` silences both.
    Level level = Level::Info;
    /// Log file; empty means standard error only. Parent folders are created. The file is rotated
    /// when opened, so the previous run's log survives as "<stem>.1<ext>".
    std::filesystem::path filePath;
    /// Largest size of one log file in bytes before it rotates.
    std::size_t fileMaxBytes = std::size_t{5} * 1024 * 1024;
    /// How many rotated files are kept besides the current one.
    std::size_t fileKeepCount = 2;
    /// Lines kept in memory for the log console; at least 1 (0 is raised to 1).
    std::size_t ringCapacity = LogRing::kDefaultCapacity;
};

/// Applies `options`. A log file that cannot be opened is reported as an error entry and the log
/// goes on with standard error alone.
void Configure(const Options& options);

/// Writes buffered file output to disk (the file is also flushed after every line).
void Flush();

/// Result of reading a level from text (a command-line flag or a settings file).
struct LevelParse {
    std::optional<Level> level;  ///< Set when the text named a level.
    std::string error;           ///< Why the text was refused; empty on success.
};

/// Accepts exactly "debug", "info", "warning", "error" or "off"; anything else is an error.
LevelParse ParseLevel(std::string_view text);

/// The lower-case name of a level, as accepted by ParseLevel.
std::string_view LevelName(Level level);

}  // namespace engine::log
