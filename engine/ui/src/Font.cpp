/*
 * Loads TrueType data with stb_truetype and turns glyphs into bitmaps on demand, packed into
 * square RGBA pages. LoadFile hands its bytes to FromMemory, which makes a Font only if the data
 * parses. GetGlyph looks in the cache first and calls Rasterise on a miss, which may add a page.
 * Metrics, HasGlyph and Kerning read the font data directly and leave cache and pages alone.
 */
#include "engine/ui/Font.hpp"

#include "engine/log/Log.hpp"
#include "engine/ui/TextureSources.hpp"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace engine::ui {

// stb_truetype keeps a pointer into the font data inside info, so bytes must be in place before
// stbtt_InitFont and stay unchanged for as long as info is used.
struct Font::Face {
    std::vector<std::uint8_t> bytes;
    stbtt_fontinfo info{};
};

// An unordered_map keeps its elements in place when it rehashes, so references returned by
// GetGlyph stay good while further glyphs are added.
struct Font::GlyphMap {
    std::unordered_map<std::uint64_t, Glyph> glyphs;
};

namespace {

int ClampPixelSize(int pixelSize) {
    return std::clamp(pixelSize, Font::kMinPixelSize, Font::kMaxPixelSize);
}

std::uint64_t GlyphKey(char32_t codepoint, int pixelSize) {
    // The size fills the upper 32 bits and the codepoint the lower, so the same letter at 32 and
    // 33 pixels has two entries.
    return (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint64_t>(codepoint);
}

}  // namespace

Font::Font(std::unique_ptr<Face> face, std::string name)
    : face_(std::move(face)), name_(std::move(name)), glyphs_(std::make_unique<GlyphMap>()) {}

// Defaulted here, where Face and GlyphMap are complete types, as unique_ptr needs in order to
// delete them.
Font::~Font() = default;

std::unique_ptr<Font> Font::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::Error("Font", "LoadFile", "cannot read the font file {}", file.string());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromMemory(std::move(bytes), file.string());
}

std::unique_ptr<Font> Font::FromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    auto face = std::make_unique<Face>();
    face->bytes = std::move(bytes);
    // The size test comes first so that the offset lookup does not read from an empty or tiny
    // buffer. A negative offset means the data is not a recognised font.
    const bool plausible =
        face->bytes.size() >= 12 && stbtt_GetFontOffsetForIndex(face->bytes.data(), 0) >= 0;
    if (!plausible || stbtt_InitFont(&face->info, face->bytes.data(),
                                     stbtt_GetFontOffsetForIndex(face->bytes.data(), 0)) == 0) {
        log::Error("Font", "FromMemory", "{}: not a TrueType font", name);
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(std::move(face), std::move(name)));
}

FontMetrics Font::Metrics(int pixelSize) const {
    // Maps the em square to the pixel size: with 1000 units per em at 20 pixels the scale is 0.02,
    // so an ascent of 800 becomes 16. Descent keeps its sign, normally negative.
    const float scale =
        stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(ClampPixelSize(pixelSize)));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    return {static_cast<float>(ascent) * scale, static_cast<float>(descent) * scale,
            static_cast<float>(gap) * scale};
}

bool Font::HasGlyph(char32_t codepoint) const {
    // Index 0 is the font's missing-glyph entry.
    return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint)) != 0;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
    const float scale =
        stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(ClampPixelSize(pixelSize)));
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left), static_cast<int>(right))) *
           scale;
}

const Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
    // Clamping before the key is built makes all sizes beyond a limit share one entry. A codepoint
    // the font lacks is cached too, with the picture of glyph 0.
    pixelSize = ClampPixelSize(pixelSize);
    const std::uint64_t key = GlyphKey(codepoint, pixelSize);
    if (const auto it = glyphs_->glyphs.find(key); it != glyphs_->glyphs.end()) return it->second;
    return glyphs_->glyphs.emplace(key, Rasterise(codepoint, pixelSize)).first->second;
}

Glyph Font::Rasterise(char32_t codepoint, int pixelSize) {
    stbtt_fontinfo& info = face_->info;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);

    Glyph glyph;
    glyph.advance = static_cast<float>(advance) * scale;
    // Measured from the pen position on the baseline with y down, so y0 is negative for a glyph
    // that rises above it.
    glyph.offset = {static_cast<float>(x0), static_cast<float>(y0)};
    const int w = x1 - x0;
    const int h = y1 - y0;
    // A space has no pixels but still needs its advance. It returns before packing and takes no
    // room on a page.
    if (w <= 0 || h <= 0) return glyph;
    glyph.size = {w, h};

    // Shelf packing with one pixel of clear space around every glyph.
    if (pages_.empty() || cursor_.x + w + 1 > kPageSize) {
        // The next shelf starts below the tallest glyph of the last: from y = 1 with a row height
        // of 20 it moves to y = 22.
        cursor_.x = 1;
        cursor_.y += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    // Checked after the shelf change, since moving down may run off the page. For the first glyph
    // both branches run, and this one sets the final cursor. Earlier pages get no more glyphs.
    if (pages_.empty() || cursor_.y + h + 1 > kPageSize) {
        pages_.push_back(MakeTexture(kPageSize, kPageSize));
        cursor_ = {1, 1};
        rowHeight_ = 0;
    }
    glyph.page = static_cast<int>(pages_.size()) - 1;
    glyph.atlasPosition = cursor_;
    cursor_.x += w + 1;
    rowHeight_ = std::max(rowHeight_, h);

    scratch_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    stbtt_MakeGlyphBitmap(&info, scratch_.data(), w, h, w, scale, scale, index);
    TextureSource& page = *pages_.back();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t to = (static_cast<std::size_t>(glyph.atlasPosition.y + y) * kPageSize +
                                    static_cast<std::size_t>(glyph.atlasPosition.x + x)) *
                                   4u;
            // The pixels are white with the coverage in alpha, so multiplying by a text colour
            // tints the glyph and keeps its soft edges.
            page.rgba[to + 0] = 255;
            page.rgba[to + 1] = 255;
            page.rgba[to + 2] = 255;
            page.rgba[to + 3] = scratch_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                         static_cast<std::size_t>(x)];
        }
    }
    // Raised once the pixels are written, so a holder of an older version number can tell that the
    // page changed.
    ++page.version;
    return glyph;
}

}  // namespace engine::ui
