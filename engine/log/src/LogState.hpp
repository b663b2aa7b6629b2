#pragma once
// The process-wide log state behind Write. Created on first use; everything in it is thread-safe.

#include "CaptureRegistry.hpp"
#include "Sinks.hpp"
#include "engine/log/LogRing.hpp"

#include <atomic>

namespace engine::log::detail {

struct LogState {
    std::atomic<Level> level{Level::Info};
    LogRing ring;
    Sinks sinks;
    CaptureRegistry captures{sinks};
};

LogState& State();

}  // namespace engine::log::detail
