#pragma once
/// Draws chosen text fragments (typically digits) as inline sprites: each authored fragment is
/// replaced by a sprite tag naming its sprite, and the label's rich text draws the tag.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Corvane::Tools {

/// One authored pair: a text fragment and the sprite drawn in its place.
struct TextSpriteEntry {
    std::string key;
    std::string sprite;

    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("key", &TextSpriteEntry::key),
                               engine::Field("sprite", &TextSpriteEntry::sprite));
    }
};

class UITextSprites : public engine::Component {
  public:
    static constexpr std::string_view kDefaultTag = "<sprite name=\"{0}\">";
    static constexpr std::string_view kPlaceholder = "{0}";

    static constexpr auto Fields() {
        using S = UITextSprites;
        return std::make_tuple(engine::Field("_text", &S::_text),
                               engine::Field("_spritesDictionary", &S::_spritesDictionary),
                               engine::Field("_tag", &S::_tag));
    }

    /// The label that shows the result.
    engine::Handle<engine::ui::Text> _text;
    /// Fragment to sprite name, applied in this order.
    std::vector<TextSpriteEntry> _spritesDictionary;
    /// The tag written for a sprite; every "{0}" in it becomes the sprite's name.
    std::string _tag{kDefaultTag};

    /// `value` with every fragment replaced by its tag. The pairs apply in order, each to the text
    /// as the earlier ones left it (tags they inserted included). Empty fragments are skipped.
    std::string GetText(std::string_view value) const;
    /// Writes GetText(value) into the label; nothing without a label.
    void SetText(std::string_view value);

  private:
    std::string FormatTag(std::string_view spriteName) const;
};

}  // namespace Corvane::Tools
