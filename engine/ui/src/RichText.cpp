/*
 * Turns a UTF-8 string into a flat list of glyphs, line breaks and sprites, each stamped with the
 * colour in force at that point. The parser walks the text once, tries a tag at each '<' when rich
 * text is on, and otherwise decodes one code point. Colour tags drive a small fixed stack, while
 * sprite tags are looked up in the primary library and then the fallback. Text that is no valid
 * tag is kept as ordinary characters.
 */
#include "engine/ui/RichText.hpp"

#include "engine/log/Log.hpp"
#include "engine/ui/SpriteLibrary.hpp"

#include <array>
#include <cstdint>

namespace engine::ui {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `i`, advancing it.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    // At least one byte is consumed whatever it holds, so the caller's loop always advances.
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        // A stray continuation byte or an impossible lead byte costs one replacement character.
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed; it is decoded next as the start of its own sequence.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kReplacement;
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp > 0x10FFFF ? kReplacement : cp;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Removes one pair of matching quotes; a lone or mismatched quote stays part of the value.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// The sprite name of a tag body ("sprite name=\"x\"", "sprite=x"), or empty when it is no sprite tag.
std::string_view SpriteName(std::string_view body) {
    constexpr std::string_view kSprite = "sprite";
    // substr shortens its count to what is left, so a body shorter than the prefix compares
    // unequal instead of failing.
    if (body.substr(0, kSprite.size()) != kSprite) return {};
    std::string_view rest = body.substr(kSprite.size());
    if (!rest.empty() && rest.front() == '=') return Unquote(rest.substr(1));
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    constexpr std::string_view kName = "name=";
    // Words that merely start with "sprite", such as "sprites", end here as no sprite tag.
    if (rest.substr(0, kName.size()) != kName) return {};
    rest.remove_prefix(kName.size());
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    return Unquote(rest);
}

}  // namespace

// Accepts #RRGGBB, #RRGGBBAA or one of the names below, matched with case. "#FF8000" gives 1, 128
// / 255 = 0.502 and 0, with alpha staying at 1. Anything else gives nullopt.
std::optional<glm::vec4> ParseColorValue(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t c = 0; c < hex.size() / 2; ++c) {
            const int hi = HexDigit(hex[c * 2]);
            const int lo = HexDigit(hex[c * 2 + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
    }
    struct Named {
        std::string_view name;
        glm::vec4 color;
    };
    static const std::array<Named, 8> kNames{{{"white", {1, 1, 1, 1}},
                                              {"black", {0, 0, 0, 1}},
                                              {"red", {1, 0, 0, 1}},
                                              {"green", {0, 1, 0, 1}},
                                              {"blue", {0, 0, 1, 1}},
                                              {"yellow", {1, 0.92f, 0.016f, 1}},
                                              {"orange", {1, 0.5f, 0, 1}},
                                              {"grey", {0.5f, 0.5f, 0.5f, 1}}}};
    for (const Named& n : kNames)
        if (n.name == value) return n.color;
    return std::nullopt;
}

void ParseRichText(std::string_view text, bool rich, const SpriteLibrary* primary,
                   const SpriteLibrary* fallback, std::vector<TextElement>& out) {
    out.clear();
    std::array<glm::vec4, 8> colors{};
    std::size_t depth = 0;
    // With nine nested colours the ninth is only counted, so its closing tag does not remove the
    // eighth.
    std::size_t ignoredDepth = 0;  // colour tags beyond the stack, still to be closed

    auto push = [&](TextElement e) {
        // Without an open colour tag the element is marked as having none, leaving the choice to
        // the user of the list.
        e.hasColor = depth > 0;
        if (depth > 0) e.color = colors[depth - 1];
        out.push_back(e);
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            // The nearest '>' ends the tag. In "a < b <color=red>" the first body is " b
            // <color=red", which is no tag, so that '<' becomes a glyph and the second one is
            // tried in its turn.
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view body = text.substr(i + 1, close - i - 1);
                constexpr std::string_view kColor = "color=";
                if (body.substr(0, kColor.size()) == kColor) {
                    // A colour that does not parse falls through to the decoder, so the tag shows
                    // up as text.
                    if (const auto color = ParseColorValue(body.substr(kColor.size()))) {
                        if (depth < colors.size())
                            colors[depth++] = *color;
                        else
                            ++ignoredDepth;
                        i = close + 1;
                        continue;
                    }
                } else if (body == "/color") {
                    // Overflowed tags are the innermost, so they close first; a closing tag with
                    // nothing open is dropped.
                    if (ignoredDepth > 0)
                        --ignoredDepth;
                    else if (depth > 0)
                        --depth;
                    i = close + 1;
                    continue;
                } else if (const std::string_view name = SpriteName(body); !name.empty()) {
                    const Sprite* sprite = primary != nullptr ? primary->Find(name) : nullptr;
                    if (sprite == nullptr && fallback != nullptr) sprite = fallback->Find(name);
                    if (sprite != nullptr) {
                        TextElement e;
                        e.kind = TextElement::Kind::Sprite;
                        e.sprite = sprite;
                        push(e);
                    } else {
                        // Unlike a bad colour, an unknown sprite is removed from the text and only
                        // logged.
                        log::Warning("Text", "ParseRichText", "no sprite named '{}' for the text \"{}\"",
                                     name, text);
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        const char32_t cp = DecodeUtf8(text, i);
        // Dropped so that "\r\n" yields a single line break.
        if (cp == '\r') continue;
        TextElement e;
        e.kind = cp == '\n' ? TextElement::Kind::LineBreak : TextElement::Kind::Glyph;
        e.codepoint = cp;
        push(e);
    }
}

}  // namespace engine::ui
