#pragma once
// One analytics service's output: a file in the data folder with one JSON object per line. Each
// line carries a sequence number under the service's own key; numbers go on from the file's last
// line, so they rise across runs. Any thread.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace Corvane::Services {

class EventLogFile {
  public:
    /// Opens `file` for appending (its folder is made); `sequenceKey` names the number in each line.
    EventLogFile(std::filesystem::path file, std::string sequenceKey);

    /// Writes `line` with the next sequence number put first; false when the file cannot be written.
    bool Write(nlohmann::ordered_json line);

    std::uint64_t LastSequence() const;
    const std::filesystem::path& Path() const { return file_; }

  private:
    void OpenLocked();

    const std::filesystem::path file_;
    const std::string sequenceKey_;
    mutable std::mutex mutex_;
    std::ofstream out_;
    std::uint64_t sequence_ = 0;
    bool reportedFailure_ = false;
};

}  // namespace Corvane::Services
