// Moving a damaged prefs file out of the way without deleting anything.
#include "engine/prefs/PrefsStore.hpp"

#include <array>
#include <ctime>
#include <string>
#include <system_error>

namespace engine::prefs {
namespace {

namespace fs = std::filesystem;

// SQLite keeps uncommitted and shared state next to the main file; a stale -wal would otherwise be
// replayed into the fresh file that replaces it.
constexpr std::array<std::string_view, 3> kCompanionSuffixes{"", "-wal", "-shm"};

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &utc);
    return std::string(text.data(), length);
}

fs::path WithSuffix(const fs::path& file, std::string_view companion, const std::string& tag) {
    fs::path renamed = file;
    renamed += companion;
    renamed += tag;
    return renamed;
}

// A tag none of whose targets exist yet, so two moves in the same second do not collide.
std::string FreeTag(const fs::path& file) {
    const std::string base = ".corrupt-" + UtcStamp();
    for (int attempt = 0;; ++attempt) {
        std::string tag = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        bool taken = false;
        for (std::string_view companion : kCompanionSuffixes) {
            std::error_code ignored;
            taken = taken || fs::exists(fs::symlink_status(WithSuffix(file, companion, tag), ignored));
        }
        if (!taken) return tag;
    }
}

}  // namespace

MoveAsideResult PrefsStore::MoveAside(const fs::path& file) {
    MoveAsideResult result;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error))) {
        result.error = "cannot move prefs file '" + file.string() + "' aside: it does not exist";
        return result;
    }
    const std::string tag = FreeTag(file);
    for (std::string_view companion : kCompanionSuffixes) {
        fs::path from = file;
        from += companion;
        if (!companion.empty() && !fs::exists(fs::symlink_status(from, error))) continue;
        const fs::path to = WithSuffix(file, companion, tag);
        fs::rename(from, to, error);
        if (error) {
            result.error = "cannot move '" + from.string() + "' to '" + to.string() + "': " + error.message();
            return result;
        }
        if (companion.empty()) result.movedTo = to;
    }
    return result;
}

}  // namespace engine::prefs
