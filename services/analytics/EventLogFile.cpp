/*
 * Appends JSON objects to a file, one per line, each numbered under a configurable key. Opening
 * reads the last line to carry the numbering on across runs; after that the mutex guards the
 * stream and the counter.
 */
#include "services/analytics/EventLogFile.hpp"

#include "engine/log/Log.hpp"

#include <vector>

namespace Corvane::Services {

namespace {
// The last line of the file, read from its end so a long file costs little.
std::string LastLine(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    // Reads at most the last 64 KiB: for a file of 200000 bytes it takes 65536, starting at byte
    // 134464.
    const std::streamoff take = std::min<std::streamoff>(size, std::streamoff{64} * 1024);
    std::vector<char> tail(static_cast<std::size_t>(take));
    in.seekg(size - take);
    in.read(tail.data(), take);
    std::string text(tail.begin(), tail.end());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const auto newline = text.rfind('\n');
    // Without a newline in the tail, all of it counts as the last line.
    return newline == std::string::npos ? text : text.substr(newline + 1);
}
}  // namespace

EventLogFile::EventLogFile(std::filesystem::path file, std::string sequenceKey)
    : file_(std::move(file)), sequenceKey_(std::move(sequenceKey)) {
    const std::string last = LastLine(file_);
    if (!last.empty()) {
        // With exceptions turned off, a line cut short gives a discarded value, which ends in the
        // warning below and not in a throw.
        const auto line = nlohmann::json::parse(last, nullptr, false);
        if (!line.is_discarded() && line.is_object() && line.contains(sequenceKey_) &&
            line[sequenceKey_].is_number_unsigned())
            sequence_ = line[sequenceKey_].get<std::uint64_t>();
        else
            engine::log::Warning("EventLogFile", "Open",
                                 "{}: the last line has no {}; numbering starts again", file_.string(),
                                 sequenceKey_);
    }
    std::lock_guard guard(mutex_);
    OpenLocked();
}

void EventLogFile::OpenLocked() {
    // A failure to create the folder lands in ec and isn't thrown; the open then fails, and Write
    // tries again on its next call.
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    out_.open(file_, std::ios::binary | std::ios::app);
}

bool EventLogFile::Write(nlohmann::ordered_json line) {
    std::lock_guard guard(mutex_);
    if (!out_.is_open()) OpenLocked();
    nlohmann::ordered_json numbered = nlohmann::ordered_json::object();
    // Added first, so the number leads the line; ordered_json keeps insertion order for the rest.
    numbered[sequenceKey_] = sequence_ + 1;
    for (auto& [key, value] : line.items()) numbered[key] = std::move(value);
    out_ << numbered.dump() << '\n';
    out_.flush();
    if (!out_) {
        if (!reportedFailure_)
            engine::log::Error("EventLogFile", "Write", "{}: cannot be written; events are lost",
                               file_.string());
        reportedFailure_ = true;
        // Without clearing the error state every later write would fail too. The failure is logged
        // once, not for each lost event.
        out_.clear();
        return false;
    }
    // Counted only after a successful flush, so a failed write leaves its number for the next
    // event.
    ++sequence_;
    return true;
}

std::uint64_t EventLogFile::LastSequence() const {
    std::lock_guard guard(mutex_);
    return sequence_;
}

}  // namespace Corvane::Services
