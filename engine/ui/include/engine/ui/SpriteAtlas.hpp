#pragma once
/// One texture holding many sprites (built procedurally by SpriteAtlasBuilder).

#include "engine/ui/Sprite.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace engine::ui {

struct SpriteAtlas {
    std::shared_ptr<TextureSource> texture;
    std::vector<Sprite> sprites;

    const Sprite* Find(std::string_view name) const {
        for (const Sprite& s : sprites)
            if (s.name == name) return &s;
        return nullptr;
    }
};

}  // namespace engine::ui
