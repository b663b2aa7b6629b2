/*
 * Draws a string as textured quads, with glyphs from a font and inline sprites from a library.
 * PopulateMesh parses and lays out the text only when the text or a value in the layout key has
 * changed; otherwise it reuses layout_ and only writes the quads again. Colour is applied while
 * writing, so a new tint needs no new layout.
 */
#include "engine/ui/Text.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/MeshWriter.hpp"
#include "engine/ui/SpriteLibrary.hpp"
#include "engine/ui/UiResources.hpp"

#include <cmath>

namespace engine::ui {

void Text::SetSpriteLibrary(std::shared_ptr<const SpriteLibrary> library) {
    spriteLibrary_ = std::move(library);
    SetVerticesDirty();
}

std::uint64_t Text::SourcesVersion() const {
    return spriteLibrary_ ? spriteLibrary_->Version() : 0;
}

void Text::PopulateMesh(MeshWriter& writer) {
    // Written as a negation so that NaN is refused as well as zero and negative sizes; the error
    // is logged once.
    if (!(fontSize_ > 0.0f)) {
        if (!warnedSize_)
            log::Error("Text", "PopulateMesh", "{}: _fontSize {} must be > 0", GetGameObject().Name(),
                       fontSize_);
        warnedSize_ = true;
        return;
    }
    UiResources& resources = writer.Resources();
    Font* font = resources.Fonts().Get(fontName_);
    if (font == nullptr) return;

    LayoutKey key;
    key.font = font;
    key.fontSize = fontSize_;
    // Size in whole pixels: 14 units at a scale of 1.5 give 21.
    key.pixelSize = static_cast<int>(std::lround(fontSize_ * writer.PixelScale()));
    key.rect = writer.LocalRect();
    key.alignment = alignment_;
    key.wrap = wrap_;
    key.rich = richText_;
    key.lineSpacing = lineSpacing_;
    key.sprites = spriteLibrary_.get();
    // Sprite counts are part of the key, so a name added to either library leads to a new layout.
    key.spriteCount = resources.Sprites().Count() + (spriteLibrary_ ? spriteLibrary_->Count() : 0);
    if (!(key == key_) || laidOutText_ != text_) {
        ParseRichText(text_, richText_, spriteLibrary_.get(), &resources.Sprites(), elements_);
        TextLayoutSettings settings;
        settings.rect = writer.LocalRect();
        settings.fontSize = fontSize_;
        settings.pixelSize = key.pixelSize;
        settings.alignment = alignment_;
        settings.wrap = wrap_;
        settings.lineSpacing = lineSpacing_;
        LayoutText(elements_, *font, settings, layout_, lines_);
        key_ = key;
        laidOutText_ = text_;
    }

    const glm::vec4 own = color_.ToVec4();
    // An index no quad is expected to have, so the first quad sets its texture.
    std::size_t texture = static_cast<std::size_t>(-1);
    for (const TextQuad& quad : layout_.quads) {
        glm::vec4 color = own;
        // Inline sprites keep their own colours and take only the text's alpha.
        if (quad.isSprite)
            color = glm::vec4(1.0f, 1.0f, 1.0f, own.a);
        else if (quad.hasColor)
            color = glm::vec4(quad.color.r, quad.color.g, quad.color.b, quad.color.a * own.a);
        if (quad.texture != texture) {
            texture = quad.texture;
            writer.SetTexture(layout_.textures[texture]);
        }
        writer.AddQuad(quad.local, quad.uv, color);
    }
}

}  // namespace engine::ui
