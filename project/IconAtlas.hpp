#pragma once
// The UI's icon atlas: the stock icons and the game's, painted by code. Painting them takes tens of
// milliseconds, so the painted atlas is kept in the data folder and read back at the next start when
// this very build painted it; a cache painted by other code, or damaged, is painted anew and
// replaced. Safe to call from any thread (it touches no world).

#include "engine/ui/SpriteAtlas.hpp"

#include <cstdint>
#include <filesystem>

namespace Corvane::Project {

/// Where the atlas is cached in a data folder.
std::filesystem::path IconAtlasCachePath(const std::filesystem::path& dataDir);

/// What a cache must have been written under to be this build's: the painting code and the layout.
std::uint64_t IconAtlasKey();

/// Paints the icons, without any cache.
engine::ui::SpriteAtlas PaintIconAtlas();

/// Reads the cached atlas of `dataDir`, or paints it and writes the cache (a cache that cannot be
/// written is logged, and the painted atlas is used all the same).
engine::ui::SpriteAtlas LoadIconAtlas(const std::filesystem::path& dataDir);

}  // namespace Corvane::Project
