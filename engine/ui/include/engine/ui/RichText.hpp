#pragma once
/// Turns label text into the elements a label lays out. The text is UTF-8 (invalid bytes become
/// U+FFFD). With rich text on, these tags are understood and removed:
///   <color=#RRGGBB> or <color=#RRGGBBAA> or <color=name> ... </color>   (nestable, 8 deep)
///   <sprite name="coin"> (quotes optional), also <sprite="coin"> and <sprite=coin>
/// A sprite is looked up in `primary`, then in `fallback`; an unknown one is logged and dropped.
/// Anything else in angle brackets is shown as written.

#include "engine/ui/Sprite.hpp"

#include <glm/vec4.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace engine::ui {

class SpriteLibrary;

struct TextElement {
    enum class Kind : std::uint8_t { Glyph, Sprite, LineBreak };
    Kind kind = Kind::Glyph;
    char32_t codepoint = 0;
    const Sprite* sprite = nullptr;
    bool hasColor = false;  ///< inside a colour tag
    glm::vec4 color{1.0f};
};

void ParseRichText(std::string_view text, bool rich, const SpriteLibrary* primary,
                   const SpriteLibrary* fallback, std::vector<TextElement>& out);

/// "#RRGGBB", "#RRGGBBAA" or one of the names white, black, red, green, blue, yellow, orange, grey.
std::optional<glm::vec4> ParseColorValue(std::string_view value);

}  // namespace engine::ui
