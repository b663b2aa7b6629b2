// The components content may place are known to templates by name, with their authored fields.

#include "ui/UiScreensTypes.hpp"
#include "ui/screens/UIBasePopupScreen.hpp"

#include "engine/assets/ContentErrors.hpp"
#include "engine/assets/ReadContext.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "extensions/UITextSprites.hpp"

#include <gtest/gtest.h>

namespace Corvane::UI::test {
namespace {

// Fills a registry with the UI types and uses it by type name, as content does: the first test
// looks up each name and creates a component from it, the second applies JSON fields to objects
// and reads the results back. Problems in the fields gather in one error list that both objects
// share.
TEST(UiScreensTypesTest, EveryPlaceableComponentIsRegistered) {
    engine::TypeRegistry registry;
    RegisterUiScreensTypes(registry);
    for (const char* name :
         {"UIBaseScreen", "UIBasePopupScreen", "UIGameScreenItem", "UIToggler", "AnimatorCallbacksInvoker",
          "ParticleSystemInvoker", "ParticleAttractor", "UITextSprites", "UICircleRaycaster"}) {
        SCOPED_TRACE(name);
        const engine::TypeInfo* info = registry.Find(name);
        ASSERT_NE(info, nullptr);
        EXPECT_NE(info->createComponent(), nullptr);
    }
}

TEST(UiScreensTypesTest, AuthoredFieldsLoadFromContent) {
    engine::TypeRegistry registry;
    RegisterUiScreensTypes(registry);
    engine::ContentErrors errors("test.json");
    engine::ReadContext ctx{errors, {}, {}, {}};

    Screens::UIBasePopupScreen popup;
    registry.Find("UIBasePopupScreen")
        ->applyFields(&popup, engine::Json{{"_popupDuration", 0.25}}, ctx, "popup");
    // An exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ(popup._popupDuration, 0.25f);

    Tools::UITextSprites sprites;
    const engine::Json fields = {
        {"_spritesDictionary", {{{"key", "1"}, {"sprite", "one"}}, {{"key", "2"}, {"sprite", "two"}}}},
        {"_tag", "<{0}>"}};
    registry.Find("UITextSprites")->applyFields(&sprites, fields, ctx, "sprites");
    EXPECT_TRUE(errors.Ok()) << errors.Summary();
    // Each character is looked up as a key and its sprite name put into the tag: "2" gives "<two>"
    // and "1" gives "<one>". The order follows the text, not the dictionary.
    EXPECT_EQ(sprites.GetText("21"), "<two><one>");
}

}  // namespace
}  // namespace Corvane::UI::test
