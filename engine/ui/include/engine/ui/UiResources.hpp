#pragma once
/// The shared look-ups of a UI: fonts and sprites by name.

#include "engine/ui/FontLibrary.hpp"
#include "engine/ui/SpriteLibrary.hpp"

namespace engine::ui {

class UiResources {
  public:
    FontLibrary& Fonts() { return fonts_; }
    SpriteLibrary& Sprites() { return sprites_; }
    const SpriteLibrary& Sprites() const { return sprites_; }
    /// Goes up whenever a font or a sprite is added or replaced.
    std::uint64_t Version() const { return fonts_.Version() + sprites_.Version(); }

  private:
    FontLibrary fonts_;
    SpriteLibrary sprites_;
};

}  // namespace engine::ui
