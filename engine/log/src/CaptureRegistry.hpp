#pragma once
// The live test captures. Write checks Active() with one atomic load, so the cost without captures
// is nil; attaching and detaching mute and unmute standard error under the same lock, so overlapping
// captures on different threads cannot leave it unmuted while one still lives.

#include "Sinks.hpp"
#include "engine/log/LogCapture.hpp"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine::log::detail {

class CaptureRegistry {
  public:
    explicit CaptureRegistry(Sinks& sinks) : sinks_(sinks) {}

    void Attach(ScopedLogCapture& capture);
    void Detach(ScopedLogCapture& capture);
    bool Active() const { return active_.load(std::memory_order_acquire) > 0; }
    void Record(Level level, std::string_view line);

  private:
    Sinks& sinks_;
    std::mutex mutex_;
    std::vector<ScopedLogCapture*> captures_;  // not owned: each capture detaches in its destructor
    std::atomic<std::size_t> active_{0};
};

}  // namespace engine::log::detail
