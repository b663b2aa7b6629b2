#pragma once
/// Places parsed text elements as quads inside a rectangle: greedy word wrap (a word longer than the
/// line breaks between characters), explicit line breaks, kerning, and horizontal and vertical
/// alignment. Positions are element units, y up.

#include "engine/ui/Alignment.hpp"
#include "engine/ui/DrawList.hpp"
#include "engine/ui/Geometry.hpp"
#include "engine/ui/RichText.hpp"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine::ui {

class Font;

struct TextLayoutSettings {
    Rect rect;
    float fontSize = 36.0f;  ///< [units] the em size
    int pixelSize = 36;      ///< glyphs are rasterised at this size [pixels]
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;  ///< multiple of the font's line height
};

struct TextQuad {
    Rect local;
    glm::vec4 uv{0.0f};         ///< u0, v0 (top), u1, v1 (bottom)
    std::uint16_t texture = 0;  ///< index into TextLayoutResult::textures
    bool isSprite = false;
    bool hasColor = false;
    glm::vec4 color{1.0f};
};

struct TextLayoutResult {
    std::vector<TextQuad> quads;
    std::vector<std::shared_ptr<const TextureSource>> textures;
    int lineCount = 0;
    glm::vec2 size{0.0f};  ///< width of the widest line, height of all lines [units]

    void Clear() {
        quads.clear();
        textures.clear();
        lineCount = 0;
        size = glm::vec2(0.0f);
    }
};

/// Reuses `out`'s and `lineScratch`'s capacity.
void LayoutText(std::span<const TextElement> elements, Font& font, const TextLayoutSettings& settings,
                TextLayoutResult& out, std::vector<std::uint32_t>& lineScratch);

}  // namespace engine::ui
