#include "engine/log/Log.hpp"
#include "LogState.hpp"

#include <cassert>
#include <string>

namespace engine::log {
namespace detail {

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace detail

namespace {

bool ReachesSinks(Level level, const detail::LogState& state) {
    return level >= state.level.load(std::memory_order_relaxed);
}

void FormatLine(std::string& out, std::string_view className, std::string_view method,
                std::string_view details) {
    constexpr std::string_view kSeparator = " -> ";
    out.clear();
    // The separator stays when the details are empty: log readers match the line as the text with
    // its placeholder replaced by nothing ("Class -> Method -> ").
    out.append(className).append(kSeparator).append(method).append(kSeparator).append(details);
}

}  // namespace

void Write(Level level, std::string_view className, std::string_view method, std::string_view details) {
    assert(level != Level::Off && "Off is a filter level, not an entry level");
    if (level == Level::Off) return;
    detail::LogState& state = detail::State();
    const bool toSinks = ReachesSinks(level, state);
    const bool toCaptures = state.captures.Active();
    if (!toSinks && !toCaptures) return;

    // Reused per thread so a steady stream of entries does not allocate for the line itself.
    thread_local std::string line;
    FormatLine(line, className, method, details);
    if (toSinks) {
        state.ring.Push(level, line);
        state.sinks.Emit(level, line);
    }
    if (toCaptures) state.captures.Record(level, line);
}

bool Enabled(Level level) {
    if (level == Level::Off) return false;
    const detail::LogState& state = detail::State();
    return ReachesSinks(level, state) || state.captures.Active();
}

const LogRing& Ring() {
    return detail::State().ring;
}

}  // namespace engine::log
