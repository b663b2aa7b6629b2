/*
 * Supplies the UI's icon atlas, from a cache file when that fits this build and by painting
 * otherwise. One builder lists the icons, and from it come the key, the expected sprite count and
 * the painted result, so the three agree. A failed read or write costs a warning and a repaint,
 * not the icons.
 */
#include "project/IconAtlas.hpp"

#include "IconCodeDigest.hpp"
#include "engine/core/StateHash.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/DefaultIcons.hpp"
#include "engine/ui/SpriteAtlasBuilder.hpp"
#include "engine/ui/SpriteAtlasFile.hpp"
#include "game/ui/GameIcons.hpp"

#include <system_error>

namespace Corvane::Project {

namespace {

engine::ui::SpriteAtlasBuilder IconBuilder() {
    engine::ui::SpriteAtlasBuilder icons;
    engine::ui::AddDefaultIcons(icons);
    Pilfero::Game::UI::AddGameIcons(icons);
    return icons;
}

// Mixes the digest of the painting code with the layout key, so a change in either makes older
// caches unusable.
std::uint64_t KeyOf(const engine::ui::SpriteAtlasBuilder& icons) {
    engine::StateHasher hasher;
    hasher.Add(kIconCodeDigest);
    hasher.Add(icons.LayoutKey());
    return hasher.Value();
}

}  // namespace

std::filesystem::path IconAtlasCachePath(const std::filesystem::path& dataDir) {
    return dataDir / "cache" / "icons.atlas";
}

std::uint64_t IconAtlasKey() {
    return KeyOf(IconBuilder());
}

engine::ui::SpriteAtlas PaintIconAtlas() {
    return IconBuilder().Build();
}

engine::ui::SpriteAtlas LoadIconAtlas(const std::filesystem::path& dataDir) {
    const engine::ui::SpriteAtlasBuilder icons = IconBuilder();
    const std::uint64_t key = KeyOf(icons);
    const std::filesystem::path file = IconAtlasCachePath(dataDir);
    std::string error;
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be checked counts as no cache.
    if (std::filesystem::exists(file, ec)) {
        if (auto cached = engine::ui::ReadSpriteAtlas(file, key, error)) {
            // A second check after the key: a file with the wrong number of sprites is refused and
            // painted over.
            if (cached->sprites.size() == icons.Count()) return std::move(*cached);
            error = file.string() + ": sprites: the cache holds another set of icons";
        }
        engine::log::Warning("IconAtlas", "Load", "{}; the icons are painted anew", error);
    }
    engine::ui::SpriteAtlas painted = icons.Build();
    if (!engine::ui::WriteSpriteAtlas(file, painted, key, error))
        engine::log::Warning("IconAtlas", "Load", "{}; the icons are painted again at the next start", error);
    return painted;
}

}  // namespace Corvane::Project
