#pragma once
/// The engine log: one line per entry in the form "Class -> Method -> details".
/// Entries go to spdlog's sinks (standard error and, once configured, a file) and to an in-memory
/// ring of recent lines that the log console reads. Safe to call from any thread.

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error, Off };

/// Writes one entry. `details` may be empty; the line then ends with the separator ("Class -> Method -> ").
void Write(Level level, std::string_view className, std::string_view method, std::string_view details);

/// True when entries of `level` are currently written anywhere (sinks or a capture).
bool Enabled(Level level);

template <class... Args>
void Debug(std::string_view cls, std::string_view method, fmt::format_string<Args...> f, Args&&... args) {
    if (Enabled(Level::Debug)) Write(Level::Debug, cls, method, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Info(std::string_view cls, std::string_view method, fmt::format_string<Args...> f, Args&&... args) {
    if (Enabled(Level::Info)) Write(Level::Info, cls, method, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(std::string_view cls, std::string_view method, fmt::format_string<Args...> f, Args&&... args) {
    if (Enabled(Level::Warning))
        Write(Level::Warning, cls, method, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(std::string_view cls, std::string_view method, fmt::format_string<Args...> f, Args&&... args) {
    if (Enabled(Level::Error)) Write(Level::Error, cls, method, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace engine::log
