/*
 * Keeps sprites by name, where a later one replaces an earlier one, and raises a version with each
 * accepted sprite.
 */
#include "engine/ui/SpriteLibrary.hpp"

#include "engine/log/Log.hpp"
#include "engine/ui/SpriteAtlas.hpp"

namespace engine::ui {

void SpriteLibrary::Add(Sprite sprite) {
    if (sprite.name.empty()) {
        log::Error("SpriteLibrary", "Add", "a sprite without a name is refused");
        return;
    }
    // Copied out first, because the sprite itself is moved into the map by the same call.
    std::string key = sprite.name;
    sprites_.insert_or_assign(std::move(key), std::move(sprite));
    ++version_;
}

void SpriteLibrary::AddAtlas(const SpriteAtlas& atlas) {
    for (const Sprite& sprite : atlas.sprites) Add(sprite);
}

const Sprite* SpriteLibrary::Find(std::string_view name) const {
    const auto it = sprites_.find(name);
    return it != sprites_.end() ? &it->second : nullptr;
}

}  // namespace engine::ui
