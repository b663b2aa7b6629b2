/*
 * Keeps the list of live captures and hands them each recorded line. One mutex covers list
 * changes, muting and delivery, so a Detach on another thread waits until a running Record has
 * finished with the capture.
 */
#include "CaptureRegistry.hpp"

#include <algorithm>
#include <cassert>

namespace engine::log::detail {

void CaptureRegistry::Attach(ScopedLogCapture& capture) {
    const std::lock_guard lock(mutex_);
    captures_.push_back(&capture);
    // Only the first capture mutes; a second, overlapping one brings the size to 2 and changes
    // nothing.
    if (captures_.size() == 1) sinks_.MuteStandardError(true);
    active_.store(captures_.size(), std::memory_order_release);
}

void CaptureRegistry::Detach(ScopedLogCapture& capture) {
    const std::lock_guard lock(mutex_);
    const auto found = std::find(captures_.begin(), captures_.end(), &capture);
    assert(found != captures_.end() && "a capture detached twice");
    if (found != captures_.end()) captures_.erase(found);
    if (captures_.empty()) sinks_.MuteStandardError(false);
    active_.store(captures_.size(), std::memory_order_release);
}

void CaptureRegistry::Record(Level level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    for (ScopedLogCapture* capture : captures_) capture->Record(level, line);
}

}  // namespace engine::log::detail
