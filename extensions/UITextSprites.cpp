/*
 * Turns plain text into rich text by running the authored pairs over one working string, then
 * hands the result to the label.
 */
#include "extensions/UITextSprites.hpp"

#include <string>
#include <utility>

namespace Corvane::Tools {

namespace {

/// Replaces every occurrence of `from` (not empty) left to right; the inserted text is not searched.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t hit = text.find(from); hit != std::string::npos; hit = text.find(from, start)) {
        // With "1" replaced by "X" in "a1b", the hit at 1 copies "a", adds "X" and moves start to
        // 2; the tail "b" follows after the loop.
        out.append(text, start, hit - start);
        out.append(to);
        start = hit + from.size();
    }
    if (start == 0) return;  // no occurrence
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

}  // namespace

std::string UITextSprites::FormatTag(std::string_view spriteName) const {
    std::string tag = _tag;
    ReplaceAll(tag, kPlaceholder, spriteName);
    return tag;
}

std::string UITextSprites::GetText(std::string_view value) const {
    std::string text(value);
    for (const TextSpriteEntry& entry : _spritesDictionary) {
        // An empty key would match at start without moving it, so ReplaceAll would never finish.
        if (entry.key.empty() || text.find(entry.key) == std::string::npos) continue;
        ReplaceAll(text, entry.key, FormatTag(entry.sprite));
    }
    return text;
}

void UITextSprites::SetText(std::string_view value) {
    if (auto* label = _text.Get()) label->SetText(GetText(value));
}

}  // namespace Corvane::Tools
