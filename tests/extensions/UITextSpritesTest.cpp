// Rewriting text so that chosen fragments are drawn as inline sprites.

#include "ExtensionsFixture.hpp"
#include "extensions/UITextSprites.hpp"

#include "engine/ui/Text.hpp"

#include <string>
#include <vector>

namespace Corvane::Extensions::test {
namespace {

using Tools::TextSpriteEntry;
using Tools::UITextSprites;

class UITextSpritesTest : public ExtensionsFixture {
  protected:
    // Must stay declared before the sprites member, whose initialiser adds its component to this
    // label's object.
    engine::ui::Text& label = Make<engine::ui::Text>("Timer");
    UITextSprites& sprites = label.GetGameObject().AddComponent<UITextSprites>();
};

TEST_F(UITextSpritesTest, ReplacesEachKeyWithItsTag) {
    struct Case {
        const char* name;
        std::vector<TextSpriteEntry> dictionary;
        std::string tag;
        std::string text;
        std::string expected;
    };
    const std::vector<TextSpriteEntry> digits = {{"1", "a"}, {"2", "b"}};
    const std::string kDefault(UITextSprites::kDefaultTag);
    // Keys are applied one after another over the whole text. In the later-key case "1" first
    // becomes "<x2>", then the key "2" matches inside that tag and gives "<x<b>>". The digit cases
    // avoid this because neither the default tag nor the names a and b contain a digit. An empty
    // key has to be skipped, since it would match at every position.
    const Case cases[] = {
        {"two digits", digits, kDefault, "12", "<sprite name=\"a\"><sprite name=\"b\">"},
        {"every occurrence", digits, kDefault, "1:21",
         "<sprite name=\"a\">:<sprite name=\"b\"><sprite name=\"a\">"},
        {"no key unchanged", digits, kDefault, "0:00", "0:00"},
        {"empty text", digits, kDefault, "", ""},
        {"own tag format", digits, "[{0}|{0}]", "21", "[b|b][a|a]"},
        {"tag without placeholder", digits, "#", "12", "##"},
        {"longer keys", {{"10", "ten"}}, "<{0}>", "1010", "<ten><ten>"},
        // Later keys see the tags inserted for earlier ones.
        {"later key inside an earlier tag", {{"1", "x2"}, {"2", "b"}}, "<{0}>", "1", "<x<b>>"},
        {"empty key skipped", {{"", "blank"}, {"1", "a"}}, "<{0}>", "1", "<a>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One component serves all the cases, so GetText must work from the current dictionary and
        // tag and keep nothing from the case before.
        sprites._spritesDictionary = c.dictionary;
        sprites._tag = c.tag;
        EXPECT_EQ(sprites.GetText(c.text), c.expected);
    }
}

TEST_F(UITextSpritesTest, SetTextWritesTheRewrittenTextIntoTheLabel) {
    // The target label is assigned by hand, because SetText writes to this field.
    sprites._text = label;
    sprites._spritesDictionary = {{"5", "five"}};
    sprites.SetText("5");
    EXPECT_EQ(label.GetText(), "<sprite name=\"five\">");

    // With a label set, "55" would give two tags, so the single tag still shown proves that
    // nothing was written.
    sprites._text = nullptr;
    sprites.SetText("55");  // without a label nothing is written
    EXPECT_EQ(label.GetText(), "<sprite name=\"five\">");
}

}  // namespace
}  // namespace Corvane::Extensions::test
