#pragma once
/// A fixed-size, thread-safe ring of the most recent log entries, read by the in-app log console.

#include "engine/log/Log.hpp"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

struct LogEntry {
    std::uint64_t sequence = 0;  ///< 1 for the first entry ever pushed, then +1 per entry.
    Level level = Level::Info;
    std::string line;  ///< "Class -> Method -> details".
};

class LogRing {
  public:
    static constexpr std::size_t kDefaultCapacity = 1000;

    /// `capacity` is the number of entries kept (at least 1); the oldest is dropped first.
    explicit LogRing(std::size_t capacity = kDefaultCapacity);

    void Push(Level level, std::string_view line);

    /// Appends to `out`, oldest first, every kept entry whose sequence is greater than `after`, and
    /// returns the newest sequence appended (or `after` when nothing is new). Entries already dropped
    /// show as a gap in the sequence numbers. Takes no lock and allocates nothing when nothing is new,
    /// so a per-frame reader costs one atomic load.
    std::uint64_t CopySince(std::uint64_t after, std::vector<LogEntry>& out) const;

    /// Sequence of the newest entry, 0 before the first push.
    std::uint64_t LatestSequence() const;
    std::size_t Size() const;
    std::size_t Capacity() const;

    /// Resizes the ring, keeping the newest entries that fit; sequence numbers carry on.
    void SetCapacity(std::size_t capacity);

  private:
    LogEntry& SlotFor(std::uint64_t sequence);

    mutable std::mutex mutex_;
    std::vector<LogEntry> slots_;
    std::size_t size_ = 0;
    std::uint64_t nextSequence_ = 1;
    std::atomic<std::uint64_t> latest_{0};
};

/// The ring that Write fills with every entry at or above the configured level.
const LogRing& Ring();

}  // namespace engine::log
