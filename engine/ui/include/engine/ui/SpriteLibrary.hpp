#pragma once
/// Sprites by name: what images name in `_sprite` and text names in `<sprite name="coin">`.

#include "engine/ui/Sprite.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine::ui {

struct SpriteAtlas;

class SpriteLibrary {
  public:
    /// Adds or replaces the sprite of `sprite.name`. An empty name is refused and logged.
    void Add(Sprite sprite);
    /// Adds every sprite of an atlas.
    void AddAtlas(const SpriteAtlas& atlas);
    /// nullptr when no sprite has that name. Entries stay put until replaced.
    const Sprite* Find(std::string_view name) const;
    std::size_t Count() const { return sprites_.size(); }
    /// Goes up with every sprite added or replaced.
    std::uint64_t Version() const { return version_; }

  private:
    std::uint64_t version_ = 0;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace engine::ui
