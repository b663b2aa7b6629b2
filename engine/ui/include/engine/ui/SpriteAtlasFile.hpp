#pragma once
/// A sprite atlas kept on disk, so icons painted by code at one start are read back at the next
/// instead of painted again. The file holds a key chosen by the caller (what painted it: the code
/// and the layout), the sprites and the raw RGBA pixels, and ends with a checksum over all of it.
/// A file with another key, a broken checksum or any field out of range is refused with an error
/// naming the file and the field; the caller paints anew.
///
///     if (auto atlas = ReadSpriteAtlas(file, key, error)) use(*atlas);
///     else { SpriteAtlas painted = builder.Build(); WriteSpriteAtlas(file, painted, key, error); }

#include "engine/ui/SpriteAtlas.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::ui {

/// Writes `atlas` under `key` to `file` (its folder is made when missing). The file is written
/// beside it first and renamed over it, so a reader never sees half a file. False, with `error`
/// set, when it could not be written.
bool WriteSpriteAtlas(const std::filesystem::path& file, const SpriteAtlas& atlas, std::uint64_t key,
                      std::string& error);

/// The bytes WriteSpriteAtlas writes; nullopt, with `error` naming `name`, when the atlas cannot be
/// written (no texture, or a size, a sprite count or a name out of range).
std::optional<std::vector<std::uint8_t>> EncodeSpriteAtlas(const SpriteAtlas& atlas, std::uint64_t key,
                                                           const std::string& name, std::string& error);

/// Reads an atlas from the bytes of a file; errors name the file as `name`.
std::optional<SpriteAtlas> DecodeSpriteAtlas(std::span<const std::uint8_t> bytes, std::uint64_t key,
                                             const std::string& name, std::string& error);

/// Reads an atlas written under `key`. The texture gets a fresh id; every sprite shares it.
/// nullopt, with `error` naming the file and what is wrong, when the file is missing, was written
/// under another key, is cut short or damaged.
std::optional<SpriteAtlas> ReadSpriteAtlas(const std::filesystem::path& file, std::uint64_t key,
                                           std::string& error);

}  // namespace engine::ui
