/*
 * Sends finished lines through one spdlog logger to standard error and, when one is open, a
 * rotating file. The logger keeps the same two sinks for life: muting changes the level of the
 * first, and opening or closing a file swaps what sits inside the second.
 */
#include "Sinks.hpp"

#include <spdlog/common.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <system_error>
#include <vector>

namespace engine::log::detail {
namespace {

constexpr const char* kStandardErrorPattern = "[%H:%M:%S.%e] [%^%l%$] %v";
constexpr const char* kFilePattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] [thread %t] %v";

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
        case Level::Off:
            break;
    }
    return spdlog::level::off;
}

}  // namespace

Sinks::Sinks()
    : standardError_(std::make_shared<spdlog::sinks::stderr_color_sink_mt>()),
      file_(std::make_shared<spdlog::sinks::dist_sink_mt>()),
      logger_("engine", {standardError_, file_}) {
    // Set on this sink alone, as the file sink gets its own pattern in OpenFile.
    standardError_->set_pattern(kStandardErrorPattern);
    // Level filtering happens before Emit, so the logger passes everything it is given.
    logger_.set_level(spdlog::level::trace);
    // One line at a time and few lines per frame: flushing each keeps the file whole after a crash.
    logger_.flush_on(spdlog::level::trace);
}

void Sinks::Emit(Level level, std::string_view line) {
    // Passed as plain text rather than a format string, so braces in a line are printed as they
    // stand.
    logger_.log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
}

void Sinks::MuteStandardError(bool muted) {
    // Acts on the sink and not the logger, so the file still receives lines while standard error
    // is muted.
    standardError_->set_level(muted ? spdlog::level::off : spdlog::level::trace);
}

std::string Sinks::OpenFile(const std::filesystem::path& path, std::size_t maxBytes, std::size_t keepCount) {
    std::error_code error;
    // A bare file name has no parent, so there is no folder to create.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) return "cannot create folder '" + path.parent_path().string() + "': " + error.message();
    }
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.string(), maxBytes, keepCount,
                                                                           /*rotate_on_open=*/true);
        sink->set_pattern(kFilePattern);
        // Swapping inside the distributing sink, which locks its own mutex, leaves the logger's
        // sink list untouched while other threads log.
        file_->set_sinks({std::move(sink)});
    } catch (const spdlog::spdlog_ex& failure) {
        // A failed opening also drops the file used before.
        file_->set_sinks({});
        return failure.what();
    }
    return {};
}

void Sinks::CloseFile() {
    file_->set_sinks({});
}

void Sinks::Flush() {
    logger_.flush();
}

}  // namespace engine::log::detail
