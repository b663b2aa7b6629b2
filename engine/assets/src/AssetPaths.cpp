/*
 * Turns a relative resources path into a file under the assets folder by adding ".json", or into
 * an error text with the file left empty. The text of the path is checked first; then links are
 * resolved and the result is compared with the root.
 */
#include "engine/assets/AssetPaths.hpp"

#include <system_error>

namespace engine {

namespace {
bool IsInside(const std::filesystem::path& root, const std::filesystem::path& candidate) {
    auto r = root.begin();
    auto c = candidate.begin();
    // Compares part by part, as a text prefix test would take /data/assets2 to lie inside
    // /data/assets.
    for (; r != root.end(); ++r, ++c) {
        if (r->empty()) continue;  // a trailing separator of the root
        if (c == candidate.end() || *r != *c) return false;
    }
    return true;
}
}  // namespace

ResolvedPath ResolveAssetPath(const std::filesystem::path& root, std::string_view path) {
    ResolvedPath out;
    if (path.empty()) {
        out.error = "the path is empty";
        return out;
    }
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) {
        out.error = "the path holds a NUL or a backslash";
        return out;
    }
    if (path.front() == '/') {
        out.error = "the path is absolute; resources paths are relative to the assets folder";
        return out;
    }
    std::string_view rest = path;
    // "a//b" gives the parts "a" and "", and the empty one is refused.
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") {
            out.error = "the path has an empty, '.' or '..' part";
            return out;
        }
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    std::error_code ec;
    const auto canonicalRoot = std::filesystem::weakly_canonical(root, ec);
    if (ec) {
        out.error = "the assets folder " + root.string() + " cannot be read: " + ec.message();
        return out;
    }
    // weakly_canonical follows links but accepts a file that does not exist, so a missing asset
    // still gets a path here and is left for the caller to report.
    const auto file = std::filesystem::weakly_canonical(canonicalRoot / (std::string(path) + ".json"), ec);
    if (ec || !IsInside(canonicalRoot, file)) {
        out.error = "the path leads outside the assets folder";
        return out;
    }
    out.file = file;
    return out;
}

}  // namespace engine
