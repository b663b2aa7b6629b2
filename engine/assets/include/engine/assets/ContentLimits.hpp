#pragma once
/// Limits on what one asset file may hold. Content past them is refused at load with an error naming
/// the file, the JSON pointer and the limit, so no reader recurses without bound and no file makes
/// the game build or keep far more than any level needs.

#include "engine/assets/ContentErrors.hpp"
#include "engine/assets/FieldCodec.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

/// Levels of arrays and objects inside one another in an asset file. [Limit: a children chain of
/// about a third of it, since each object level takes an object, its children array and a little]
inline constexpr std::size_t kMaxJsonDepth = 128;
/// Objects inside one another in one template, counting the levels of nested templates.
inline constexpr std::size_t kMaxObjectDepth = 32;
/// Templates nested inside one another through "template" (the file itself is the first).
inline constexpr std::size_t kMaxTemplateNesting = 16;
/// Objects one template builds, nested templates included.
inline constexpr std::size_t kMaxTemplateObjects = 20000;
/// Components one template builds, nested templates included.
inline constexpr std::size_t kMaxTemplateComponents = 50000;
/// [bytes] The largest asset file read (the shipped levels are well under 100 KiB).
inline constexpr std::uintmax_t kMaxAssetFileBytes = 16u * 1024u * 1024u;

/// Adds an error to `errors` and returns false when `value` nests arrays and objects deeper than
/// `limit` levels (the value itself is level 1); the error names the JSON pointer, below `path`, of
/// the first value past the limit. Walks without recursion, so any depth is safe to check.
bool CheckJsonDepth(const Json& value, std::size_t limit, const std::string& path, ContentErrors& errors);

}  // namespace engine
