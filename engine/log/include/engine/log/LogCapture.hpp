#pragma once
/// Test support: records log entries and keeps expected errors off standard error.
///
/// While at least one capture lives, the standard error sink is muted (the file sink and the ring
/// are untouched). A capture records every entry from every thread, at every level, whatever the
/// configured level. Captures may nest or overlap: each live capture records every entry written
/// during its lifetime.

#include "engine/log/Log.hpp"

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

namespace detail {
class CaptureRegistry;
}

struct CapturedEntry {
    Level level = Level::Info;
    std::string line;  ///< "Class -> Method -> details".
};

class ScopedLogCapture {
  public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    ScopedLogCapture(ScopedLogCapture&&) = delete;
    ScopedLogCapture& operator=(ScopedLogCapture&&) = delete;

    /// Everything recorded so far, oldest first.
    std::vector<CapturedEntry> Entries() const;
    /// The recorded lines of every level, oldest first.
    std::vector<std::string> Lines() const;
    /// True when an entry of exactly `level` contains `text`.
    bool Contains(Level level, std::string_view text) const;
    /// Number of recorded entries of exactly `level`.
    std::size_t Count(Level level) const;
    /// Forgets what was recorded so far; recording goes on.
    void Clear();

  private:
    friend class detail::CaptureRegistry;
    void Record(Level level, std::string_view line);

    mutable std::mutex mutex_;
    std::vector<CapturedEntry> entries_;
};

}  // namespace engine::log
