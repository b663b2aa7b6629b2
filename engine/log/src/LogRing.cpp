/*
 * Holds the newest log entries in a fixed number of slots, numbering them so that readers can poll
 * for what is new. Push overwrites the oldest entry once the ring is full, and CopySince returns
 * the number to pass in next time. A mutex guards the slots; the atomic latest number lets an idle
 * poll skip it.
 */
#include "engine/log/LogRing.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine::log {

LogRing::LogRing(std::size_t capacity) : slots_(std::max<std::size_t>(capacity, 1)) {}

LogEntry& LogRing::SlotFor(std::uint64_t sequence) {
    // With 4 slots, sequence 1 lands in slot 0 and sequence 5 replaces it there.
    return slots_[(sequence - 1) % slots_.size()];
}

void LogRing::Push(Level level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    const std::uint64_t sequence = nextSequence_++;
    LogEntry& slot = SlotFor(sequence);
    slot.sequence = sequence;
    slot.level = level;
    slot.line.assign(line);  // reuses the dropped entry's buffer when it is large enough
    size_ = std::min(size_ + 1, slots_.size());
    latest_.store(sequence, std::memory_order_release);
}

std::uint64_t LogRing::CopySince(std::uint64_t after, std::vector<LogEntry>& out) const {
    if (latest_.load(std::memory_order_acquire) <= after) return after;
    const std::lock_guard lock(mutex_);
    const std::uint64_t newest = nextSequence_ - 1;
    const std::uint64_t oldestKept = nextSequence_ - size_;
    // With nextSequence_ 7 and size_ 4, the oldest kept is 3: a reader at 1 resumes at 3, missing
    // 2, and one at 4 resumes at 5.
    const std::uint64_t first = std::max(after + 1, oldestKept);
    for (std::uint64_t sequence = first; sequence <= newest; ++sequence) {
        out.push_back(slots_[(sequence - 1) % slots_.size()]);
    }
    return newest;
}

std::uint64_t LogRing::LatestSequence() const {
    return latest_.load(std::memory_order_acquire);
}

std::size_t LogRing::Size() const {
    const std::lock_guard lock(mutex_);
    return size_;
}

std::size_t LogRing::Capacity() const {
    const std::lock_guard lock(mutex_);
    return slots_.size();
}

void LogRing::SetCapacity(std::size_t capacity) {
    capacity = std::max<std::size_t>(capacity, 1);
    const std::lock_guard lock(mutex_);
    if (capacity == slots_.size()) return;
    const std::size_t keep = std::min(size_, capacity);
    std::vector<LogEntry> resized(capacity);
    // Kept sequences are consecutive and no more than `capacity`, so their new slots never collide.
    for (std::uint64_t sequence = nextSequence_ - keep; sequence < nextSequence_; ++sequence) {
        // SlotFor still divides by the old size, so slots_ is replaced only after this loop.
        resized[(sequence - 1) % capacity] = std::move(SlotFor(sequence));
    }
    slots_ = std::move(resized);
    size_ = keep;
}

}  // namespace engine::log
