#pragma once
/// A label: UTF-8 text in a font, laid out inside the element's rectangle (see TextLayout and
/// RichText for wrapping and tags). The layout is cached and redone only when the text, its
/// settings, the rectangle's size or the canvas scale change; colour changes (fades) are cheap.
/// Inline sprites are drawn white with the label's opacity; colour tags replace the label's
/// colour but keep its opacity.

#include "engine/core/Enum.hpp"
#include "engine/core/Fields.hpp"
#include "engine/ui/Alignment.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/TextLayout.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine::ui {

class Font;
class SpriteLibrary;

class Text final : public Graphic {
  public:
    static constexpr auto Fields() {
        return std::tuple_cat(
            Graphic::Fields(),
            std::make_tuple(
                engine::Field("_text", &Text::text_), engine::Field("_font", &Text::fontName_),
                engine::Field("_fontSize", &Text::fontSize_), engine::Field("_alignment", &Text::alignment_),
                engine::Field("_wrap", &Text::wrap_), engine::Field("_richText", &Text::richText_),
                engine::Field("_lineSpacing", &Text::lineSpacing_)));
    }

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text) {
        if (text == text_) return;
        text_.assign(text.data(), text.size());
        SetVerticesDirty();
    }
    /// A font name of the UI's font library; empty is the default font.
    const std::string& FontName() const { return fontName_; }
    void SetFont(std::string_view name) {
        if (name == fontName_) return;
        fontName_.assign(name.data(), name.size());
        SetVerticesDirty();
    }
    /// [units, > 0] the em size.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) {
        if (size != fontSize_) SetVerticesDirty();
        fontSize_ = size;
    }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) {
        if (alignment != alignment_) SetVerticesDirty();
        alignment_ = alignment;
    }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) {
        if (wrap != wrap_) SetVerticesDirty();
        wrap_ = wrap;
    }
    bool RichText() const { return richText_; }
    void SetRichText(bool rich) {
        if (rich != richText_) SetVerticesDirty();
        richText_ = rich;
    }
    void SetLineSpacing(float spacing) {
        if (spacing != lineSpacing_) SetVerticesDirty();
        lineSpacing_ = spacing;
    }
    /// Sprites for `<sprite>` tags, searched before the UI's sprite library.
    void SetSpriteLibrary(std::shared_ptr<const SpriteLibrary> library);

    /// Of the last layout: lines, and the size the text takes [units].
    int LineCount() const { return layout_.lineCount; }
    glm::vec2 TextSize() const { return layout_.size; }

    void PopulateMesh(MeshWriter& writer) override;
    std::uint64_t SourcesVersion() const override;

  private:
    struct LayoutKey {
        const Font* font = nullptr;
        float fontSize = 0.0f;
        int pixelSize = 0;
        Rect rect{{0.0f, 0.0f}, {-1.0f, -1.0f}};
        Alignment alignment = Alignment::UpperLeft;
        bool wrap = false;
        bool rich = false;
        float lineSpacing = 0.0f;
        const SpriteLibrary* sprites = nullptr;
        std::size_t spriteCount = 0;
        bool operator==(const LayoutKey&) const = default;
    };

    std::string text_;
    std::string fontName_;
    float fontSize_ = 36.0f;
    Alignment alignment_ = Alignment::UpperLeft;
    bool wrap_ = true;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;
    std::shared_ptr<const SpriteLibrary> spriteLibrary_;

    LayoutKey key_;
    std::string laidOutText_;
    std::vector<TextElement> elements_;
    std::vector<std::uint32_t> lines_;
    TextLayoutResult layout_;
    bool warnedSize_ = false;
};

}  // namespace engine::ui
