#include "IncludeRules.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace Corvane::Structure {

namespace {

// Longest prefix first, so "game/looks/" wins over "game/".
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kZones{{
    {"project/configs/", "configs"},
    {"tools/cheats/", "cheats"},
    {"project/settings/", "configs"},
    {"project/game/", "world"},
    {"game/looks/", "looks"},
    {"game/animation/", "looks"},
    {"extensions/", "lower"},
    {"analytics/", "adapters"},
    {"services/", "services"},
    {"project/", "project"},
    {"engine/", "engine"},
    {"social/", "adapters"},
    {"tools/", "lower"},
    {"game/", "world"},
    {"ads/", "adapters"},
    {"app/", "app"},
}};

// What each zone sees, lowest first: the engine sees only itself; the vendor stand-ins the engine;
// the toolset, the screen framework and the presentation helpers see those; the looks only the
// engine; configs and settings the toolset; the service adapters (ads, analytics, social) the
// configs; the developer menu the adapters, whose ads it drives; the level flow and the stage world
// everything below but the menu; composition and the app everything.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kSees{{
    {"engine", "engine"},
    {"services", "engine services"},
    {"lower", "engine services lower"},
    {"looks", "engine looks"},
    {"configs", "engine services lower configs"},
    {"adapters", "engine services lower configs adapters"},
    {"cheats", "engine services lower configs adapters cheats"},
    {"world", "engine services lower looks configs adapters world"},
    {"project", "engine services lower looks configs adapters cheats world project"},
    {"app", "engine services lower looks configs adapters cheats world project app"},
}};

bool IsCppFile(const std::filesystem::path& p) {
    const auto ext = p.extension();
    return ext == ".cpp" || ext == ".hpp" || ext == ".h" || ext == ".cc";
}

}  // namespace

std::string_view ZoneOf(std::string_view path) {
    std::string_view best;
    std::size_t bestLength = 0;
    for (const auto& [prefix, zone] : kZones) {
        if (path.substr(0, prefix.size()) == prefix && prefix.size() > bestLength) {
            best = zone;
            bestLength = prefix.size();
        }
    }
    return best;
}

bool MaySee(std::string_view from, std::string_view to) {
    for (const auto& [zone, sees] : kSees) {
        if (zone != from) continue;
        std::istringstream words{std::string(sees)};
        std::string word;
        while (words >> word)
            if (word == to) return true;
        return false;
    }
    return true;  // a file outside every zone (tests, benchmarks) may include anything
}

std::string IncludeViolation::Describe() const {
    return file + ":" + std::to_string(line) + " includes \"" + included + "\": the " +
           std::string(ZoneOf(file)) + " zone may not see the " + std::string(ZoneOf(included)) + " zone";
}

std::vector<IncludeViolation> CheckFile(std::string_view path, std::string_view text) {
    std::vector<IncludeViolation> found;
    const std::string_view from = ZoneOf(path);
    if (from.empty()) return found;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const auto hash = line.find_first_not_of(" \t");
        if (hash == std::string::npos || line[hash] != '#') continue;
        const auto word = line.find_first_not_of(" \t", hash + 1);
        if (word == std::string::npos || line.compare(word, 7, "include") != 0) continue;
        const auto open = line.find('"', word);
        const auto close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close == std::string::npos) continue;
        const std::string included = line.substr(open + 1, close - open - 1);
        const std::string_view to = ZoneOf(included);
        if (!to.empty() && !MaySee(from, to)) found.push_back({std::string(path), number, included});
    }
    return found;
}

std::vector<IncludeViolation> CheckTree(const std::string& root) {
    namespace fs = std::filesystem;
    std::vector<IncludeViolation> found;
    for (const auto& [prefix, zone] : kZones) {
        const fs::path folder = fs::path(root) / prefix;
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || !IsCppFile(entry.path())) continue;
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            if (ZoneOf(relative) != zone) continue;  // a deeper prefix owns it; checked once there
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            for (auto& v : CheckFile(relative, text.str())) found.push_back(std::move(v));
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return found;
}

}  // namespace Corvane::Structure
