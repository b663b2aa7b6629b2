/*
 * Gathers log lines in memory for as long as the object lives. Construction attaches it to the
 * shared registry and destruction detaches it; in between, Record appends from whichever thread
 * logs, while the query methods read under the same mutex.
 */
#include "engine/log/LogCapture.hpp"
#include "LogState.hpp"

#include <algorithm>

namespace engine::log {

ScopedLogCapture::ScopedLogCapture() {
    detail::State().captures.Attach(*this);
}

// Detaching in the destructor body matters: the entries and mutex still exist until the registry
// lets go.
ScopedLogCapture::~ScopedLogCapture() {
    detail::State().captures.Detach(*this);
}

void ScopedLogCapture::Record(Level level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    // Write reuses its line buffer, so the text must be copied here.
    entries_.push_back({level, std::string(line)});
}

std::vector<CapturedEntry> ScopedLogCapture::Entries() const {
    const std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> ScopedLogCapture::Lines() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    lines.reserve(entries_.size());
    for (const CapturedEntry& entry : entries_) lines.push_back(entry.line);
    return lines;
}

bool ScopedLogCapture::Contains(Level level, std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const CapturedEntry& entry) {
        // The level must match exactly, while the text may stand anywhere in the line.
        return entry.level == level && entry.line.find(text) != std::string::npos;
    });
}

std::size_t ScopedLogCapture::Count(Level level) const {
    const std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [&](const CapturedEntry& entry) { return entry.level == level; }));
}

void ScopedLogCapture::Clear() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine::log
