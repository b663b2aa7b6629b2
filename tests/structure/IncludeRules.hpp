#pragma once
// The direction of the source tree as rules over include paths. Every folder belongs to a zone; a
// file may include only files of the zones its own zone sees. Paths are repository-relative with
// forward slashes ("game/PlayerCharacter.hpp"); includes that name no zone (system headers,
// same-folder includes) are not checked.

#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Structure {

/// The zone of a repository path, or empty when no zone claims it.
std::string_view ZoneOf(std::string_view path);
/// Whether a file in zone `from` may include a file in zone `to`.
bool MaySee(std::string_view from, std::string_view to);

struct IncludeViolation {
    std::string file;
    int line = 0;
    std::string included;
    std::string Describe() const;
};

/// The forbidden includes of one file, given its repository path and its text.
std::vector<IncludeViolation> CheckFile(std::string_view path, std::string_view text);
/// The forbidden includes of every C++ file under the zone folders of `root`.
std::vector<IncludeViolation> CheckTree(const std::string& root);

}  // namespace Corvane::Structure
