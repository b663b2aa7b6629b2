/*
 * Applies logging options to the process-wide state and converts levels to and from their names.
 * Configure sets the level, then the ring size, then the file, so a failed file opening is
 * reported through the log just configured.
 */
#include "engine/log/LogSetup.hpp"
#include "LogState.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace engine::log {
namespace {

// Serves both directions, so a parsed name and a printed one cannot drift apart.
constexpr std::array<std::pair<std::string_view, Level>, 5> kLevelNames{{
    {"debug", Level::Debug},
    {"info", Level::Info},
    {"warning", Level::Warning},
    {"error", Level::Error},
    {"off", Level::Off},
}};

}  // namespace

void Configure(const Options& options) {
    detail::LogState& state = detail::State();
    // Stored first, so the new level also filters the file error below.
    state.level.store(options.level, std::memory_order_relaxed);
    state.ring.SetCapacity(std::max<std::size_t>(options.ringCapacity, 1));
    if (options.filePath.empty()) {
        state.sinks.CloseFile();
        return;
    }
    const std::string failure = state.sinks.OpenFile(
        options.filePath, std::max<std::size_t>(options.fileMaxBytes, 1), options.fileKeepCount);
    if (!failure.empty()) {
        Write(Level::Error, "Log", "Configure",
              "cannot open log file '" + options.filePath.string() + "' (" + failure +
                  "); logging to standard error only");
    }
}

void Flush() {
    detail::State().sinks.Flush();
}

LevelParse ParseLevel(std::string_view text) {
    // Matching is exact and case-sensitive: "info" parses, "Info" yields the error text.
    for (const auto& [name, level] : kLevelNames) {
        if (text == name) return {level, {}};
    }
    return {std::nullopt,
            "unknown log level '" + std::string(text) + "' (expected debug, info, warning, error or off)"};
}

std::string_view LevelName(Level level) {
    for (const auto& [name, candidate] : kLevelNames) {
        if (candidate == level) return name;
    }
    // Reached for a value outside the table; ParseLevel does not accept this word.
    return "unknown";
}

}  // namespace engine::log
