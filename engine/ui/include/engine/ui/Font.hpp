#pragma once
/// A TrueType font and its glyph atlas. Glyphs are rasterised on first use at a pixel size and
/// packed into 1024 x 1024 pages that never move or resize once made, so a glyph's UVs stay valid
/// for the font's life; a page's version goes up whenever a glyph is added to it.

#include "engine/ui/DrawList.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

/// Vertical metrics at a pixel size [pixels]; descent is negative (below the baseline).
struct FontMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineGap = 0.0f;
};

struct Glyph {
    int page = -1;                ///< -1 for glyphs without pixels (spaces)
    glm::ivec2 atlasPosition{0};  ///< top-left pixel in the page
    glm::ivec2 size{0};           ///< [pixels]
    glm::vec2 offset{0.0f};       ///< top-left corner relative to the pen on the baseline [pixels, y down]
    float advance = 0.0f;         ///< [pixels]
};

class Font {
  public:
    static constexpr int kPageSize = 1024;
    /// Pixel sizes are clamped to this range.
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 256;

    /// Reads a TrueType file; nullptr (logged with the file's name) when it is missing or not a font.
    static std::unique_ptr<Font> LoadFile(const std::filesystem::path& file);
    /// nullptr (logged with `name`) when the bytes are not a font.
    static std::unique_ptr<Font> FromMemory(std::vector<std::uint8_t> bytes, std::string name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name_; }
    FontMetrics Metrics(int pixelSize) const;
    /// The glyph of a code point (the font's missing-glyph box when it has none).
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize) const;
    bool HasGlyph(char32_t codepoint) const;

    std::size_t PageCount() const { return pages_.size(); }
    const std::shared_ptr<TextureSource>& Page(std::size_t index) const { return pages_.at(index); }

  private:
    struct Face;
    Font(std::unique_ptr<Face> face, std::string name);
    Glyph Rasterise(char32_t codepoint, int pixelSize);

    std::unique_ptr<Face> face_;
    std::string name_;
    std::vector<std::shared_ptr<TextureSource>> pages_;
    std::vector<std::uint8_t> scratch_;
    glm::ivec2 cursor_{1, 1};  // packing position in the last page
    int rowHeight_ = 0;
    struct GlyphMap;
    std::unique_ptr<GlyphMap> glyphs_;
};

}  // namespace engine::ui
