#pragma once
// The spdlog side of the log: a standard error sink that captures can mute, and a replaceable
// file sink. Lines arrive already formatted; spdlog only adds the time stamp and level.

#include "engine/log/Log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine::log::detail {

class Sinks {
  public:
    Sinks();

    void Emit(Level level, std::string_view line);
    void MuteStandardError(bool muted);

    /// Replaces the file sink. Returns an empty string on success, else why the file failed.
    std::string OpenFile(const std::filesystem::path& path, std::size_t maxBytes, std::size_t keepCount);
    void CloseFile();
    void Flush();

  private:
    std::shared_ptr<spdlog::sinks::sink> standardError_;
    std::shared_ptr<spdlog::sinks::dist_sink_mt> file_;
    spdlog::logger logger_;
};

}  // namespace engine::log::detail
