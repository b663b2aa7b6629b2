/*
 * Places parsed text elements inside a rectangle and emits one quad per visible glyph or sprite.
 * BreakLines first cuts the elements into index ranges, then LayoutText measures each range for
 * alignment and walks it again to place the quads. Both steps take their widths from the same
 * Measure, so wrapping, alignment and drawing agree. The y axis points up: each further line has a
 * lower baseline.
 */
#include "engine/ui/TextLayout.hpp"

#include "engine/ui/Font.hpp"

#include <algorithm>

namespace engine::ui {

namespace {

// Marks that the current line has no space to break at yet.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool IsSpace(const TextElement& e) {
    return e.kind == TextElement::Kind::Glyph && (e.codepoint == U' ' || e.codepoint == U'\t');
}

// Holds the font's metrics converted to layout units. Glyphs are requested at a whole, clamped
// pixel size, and k_ scales those pixels back to the requested font size.
class Measure {
  public:
    Measure(Font& font, const TextLayoutSettings& s)
        : font_(font), pixelSize_(std::clamp(s.pixelSize, Font::kMinPixelSize, Font::kMaxPixelSize)) {
        // Font size 20 at pixel size 40 gives 0.5, so an advance of 24 pixels becomes 12 units.
        // Clamping changes the glyph resolution but not the laid out size.
        k_ = s.fontSize / static_cast<float>(pixelSize_);
        const FontMetrics m = font.Metrics(pixelSize_);
        ascent_ = m.ascent * k_;
        descent_ = m.descent * k_;
        lineHeight_ = (m.ascent - m.descent + m.lineGap) * k_ * s.lineSpacing;
    }

    float SpriteHeight() const { return ascent_ - descent_; }
    // Fits the sprite to the height from descent to ascent and keeps its proportions: a 64x32
    // sprite on a height of 20 is 40 wide. A sprite without a height becomes a square, which
    // avoids a division by zero.
    float SpriteWidth(const Sprite& sprite) const {
        return sprite.size.y > 0.0f ? SpriteHeight() * sprite.size.x / sprite.size.y : SpriteHeight();
    }
    float Kerning(char32_t previous, const TextElement& e) const {
        if (previous == 0 || e.kind != TextElement::Kind::Glyph) return 0.0f;
        return font_.Kerning(previous, e.codepoint, pixelSize_) * k_;
    }
    float Advance(const TextElement& e, char32_t previous) {
        if (e.kind == TextElement::Kind::Sprite) return SpriteWidth(*e.sprite);
        if (e.kind != TextElement::Kind::Glyph) return 0.0f;
        return Kerning(previous, e) + font_.GetGlyph(e.codepoint, pixelSize_).advance * k_;
    }

    Font& font_;
    int pixelSize_;
    float k_ = 1.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineHeight_ = 0.0f;
};

// Zero stands for no previous glyph, so nothing is kerned against a sprite.
char32_t PreviousOf(const TextElement& e) {
    return e.kind == TextElement::Kind::Glyph ? e.codepoint : 0;
}

// Splits the elements into lines, stored as (start, end) pairs.
void BreakLines(std::span<const TextElement> elements, Measure& measure, const TextLayoutSettings& s,
                std::vector<std::uint32_t>& lines) {
    auto push = [&lines](std::size_t start, std::size_t end) {
        lines.push_back(static_cast<std::uint32_t>(start));
        lines.push_back(static_cast<std::uint32_t>(end));
    };
    const std::size_t n = elements.size();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t start = i;
        std::size_t lastSpace = kNone;
        float x = 0.0f;
        char32_t previous = 0;
        bool ended = false;
        while (i < n) {
            const TextElement& e = elements[i];
            if (e.kind == TextElement::Kind::LineBreak) {
                // The range leaves the break itself out, and i steps past it.
                push(start, i++);
                ended = true;
                break;
            }
            const float advance = measure.Advance(e, previous);
            const bool space = IsSpace(e);
            // The i > start test keeps at least one element on a line, so a rectangle narrower
            // than one glyph cannot stall the loop. The small tolerance absorbs rounding in the
            // summed widths. Spaces may run past the edge without causing a wrap.
            if (s.wrap && !space && i > start && x + advance > s.rect.size.x + 1e-3f) {
                // Goes back to the last space and drops it. If the final letter of "ab cd" does
                // not fit, i is 4 and lastSpace is 2, so the line is (0, 2) and the next one
                // starts at 3.
                if (lastSpace != kNone) {
                    push(start, lastSpace);
                    i = lastSpace + 1;
                } else {
                    // A single word wider than the line is split before the element that did not
                    // fit.
                    push(start, i);
                }
                while (i < n && IsSpace(elements[i])) ++i;  // a wrapped line starts at its word
                ended = true;
                break;
            }
            if (space) lastSpace = i;
            x += advance;
            previous = PreviousOf(e);
            ++i;
        }
        // The elements ran out before a break or a wrap closed this line.
        if (!ended) push(start, n);
    }
    // A final line break opens one more, empty line: a letter followed by a break gives (0, 1) and
    // (2, 2).
    if (n > 0 && elements[n - 1].kind == TextElement::Kind::LineBreak) push(n, n);
}

// Finds a texture by pointer or appends it, so quads that share a texture share an index. Entries
// are only appended during a layout, which keeps the indices already handed out valid.
std::uint16_t TextureIndex(TextLayoutResult& out, const std::shared_ptr<const TextureSource>& texture) {
    for (std::size_t i = 0; i < out.textures.size(); ++i)
        if (out.textures[i].get() == texture.get()) return static_cast<std::uint16_t>(i);
    out.textures.push_back(texture);
    return static_cast<std::uint16_t>(out.textures.size() - 1);
}

}  // namespace

void LayoutText(std::span<const TextElement> elements, Font& font, const TextLayoutSettings& settings,
                TextLayoutResult& out, std::vector<std::uint32_t>& lineScratch) {
    out.Clear();
    lineScratch.clear();
    Measure measure(font, settings);
    BreakLines(elements, measure, settings, lineScratch);

    const std::size_t lineCount = lineScratch.size() / 2;
    out.lineCount = static_cast<int>(lineCount);
    if (lineCount == 0) return;
    // The last line adds only its glyph height, not a full line height: three lines of 24 with
    // glyph height 20 give 2 * 24 + 20 = 68.
    const float blockHeight =
        static_cast<float>(lineCount - 1) * measure.lineHeight_ + (measure.ascent_ - measure.descent_);
    const Rect& rect = settings.rect;
    const float alignY = AlignmentY(settings.alignment);
    // alignY 0 rests the block on the bottom edge and 1 puts it against the top. With a height of
    // 100, a block of 40 and alignY 0.5, the top lies 40 + 30 = 70 above the bottom edge.
    const float top = rect.min.y + blockHeight + (rect.size.y - blockHeight) * alignY;
    out.size = {0.0f, blockHeight};

    for (std::size_t line = 0; line < lineCount; ++line) {
        const std::size_t start = lineScratch[line * 2];
        const std::size_t end = lineScratch[line * 2 + 1];

        // Width without trailing spaces, for alignment.
        float width = 0.0f, x = 0.0f;
        char32_t previous = 0;
        for (std::size_t i = start; i < end; ++i) {
            x += measure.Advance(elements[i], previous);
            previous = PreviousOf(elements[i]);
            // Spaces move x but not width, so trailing ones do not shift the line.
            if (!IsSpace(elements[i])) width = x;
        }
        out.size.x = std::max(out.size.x, width);

        const float baseline = top - measure.ascent_ - static_cast<float>(line) * measure.lineHeight_;
        float pen = rect.min.x + (rect.size.x - width) * AlignmentX(settings.alignment);
        previous = 0;
        for (std::size_t i = start; i < end; ++i) {
            const TextElement& e = elements[i];
            TextQuad quad;
            quad.hasColor = e.hasColor;
            quad.color = e.color;
            if (e.kind == TextElement::Kind::Sprite) {
                const float w = measure.SpriteWidth(*e.sprite);
                quad.local = {{pen, baseline + measure.descent_}, {w, measure.SpriteHeight()}};
                quad.uv = e.sprite->uv;
                quad.texture = TextureIndex(out, e.sprite->texture);
                quad.isSprite = true;
                out.quads.push_back(quad);
                pen += w;
                previous = 0;
                continue;
            }
            if (e.kind != TextElement::Kind::Glyph) continue;
            // Kerning comes before the glyph and its advance after it, the same sum that
            // Measure::Advance returns.
            pen += measure.Kerning(previous, e);
            const Glyph& glyph = font.GetGlyph(e.codepoint, measure.pixelSize_);
            // A glyph with a negative page gets no quad but still moves the pen.
            if (glyph.page >= 0) {
                const float k = measure.k_;
                const glm::vec2 size = glm::vec2(glyph.size) * k;
                // The glyph's y offset counts downwards from the baseline to its top edge. An
                // offset of -10 with a height of 12 and k 0.5 puts the quad's bottom 1 unit below
                // the baseline.
                quad.local = {{pen + glyph.offset.x * k,
                               baseline - (glyph.offset.y + static_cast<float>(glyph.size.y)) * k},
                              size};
                const float page = static_cast<float>(Font::kPageSize);
                quad.uv = {static_cast<float>(glyph.atlasPosition.x) / page,
                           static_cast<float>(glyph.atlasPosition.y) / page,
                           static_cast<float>(glyph.atlasPosition.x + glyph.size.x) / page,
                           static_cast<float>(glyph.atlasPosition.y + glyph.size.y) / page};
                quad.texture = TextureIndex(out, font.Page(static_cast<std::size_t>(glyph.page)));
                out.quads.push_back(quad);
            }
            pen += glyph.advance * measure.k_;
            previous = e.codepoint;
        }
    }
}

}  // namespace engine::ui
