/*
 * Builds a UI from JSON text and checks its layout, its clicks and its error reports. The fixture
 * fills a type registry and adds a sprite atlas, Load turns text into a template, and Instantiate
 * puts the objects into the world, where Frame lays them out and delivers queued pointer events.
 * Bad fields are collected in a ContentErrors object, and then no template comes back. The
 * registry has to be filled before Load, because the component types in the text are given by
 * name.
 */
#include "UiFixture.hpp"

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/DefaultIcons.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/SpriteAtlasBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiTypes.hpp"

namespace engine::ui::test {
namespace {

// A HUD authored as content: a button with a label and a progress bar, referencing their parts.
constexpr const char* kHud = R"({ "object": {
  "name": "Hud",
  "components": [
    { "type": "Canvas", "fields": { "_sortOrder": 2 } },
    { "type": "CanvasScaler", "fields": { "_referenceResolution": [1080, 1920], "_screenMatchMode": "Expand" } } ],
  "children": [
    { "name": "Play", "id": "play",
      "components": [
        { "type": "RectTransform", "fields": { "_anchorMin": [0.5, 0], "_anchorMax": [0.5, 0], "_pivot": [0.5, 0],
                                              "_anchoredPosition": [0, 100], "_sizeDelta": [300, 120] } },
        { "type": "Image", "fields": { "_sprite": "rounded_rect", "_type": "Sliced", "_color": "#336699" } },
        { "type": "Button", "fields": { "_targetGraphic": "#play", "_pressedColor": "#808080" } } ],
      "children": [
        { "name": "Label",
          "components": [
            { "type": "RectTransform", "fields": { "_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0] } },
            { "type": "Text", "fields": { "_text": "Play", "_fontSize": 48, "_alignment": "MiddleCenter",
                                         "_raycastTarget": false } } ] } ] },
    { "name": "Progress",
      "components": [
        { "type": "RectTransform", "fields": { "_anchorMin": [0, 1], "_anchorMax": [1, 1], "_pivot": [0.5, 1],
                                              "_anchoredPosition": [0, -40], "_sizeDelta": [-80, 30] } },
        { "type": "Slider", "fields": { "_value": 0.25, "_fillRect": "#fill", "_interactable": false } } ],
      "children": [
        { "name": "Fill", "id": "fill",
          "components": [
            { "type": "RectTransform", "fields": { "_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0] } },
            { "type": "Image", "fields": { "_color": "#00FF00" } } ] } ] } ] } })";

class ContentTest : public UiFixture {
  protected:
    ContentTest() {
        RegisterUiTypes(registry);
        SpriteAtlasBuilder builder;
        AddDefaultIcons(builder, 32);
        ui.Resources().Sprites().AddAtlas(builder.Build());
    }

    // The result is null when the text has bad fields, with the reasons left in errors, so check
    // the pointer before using it.
    std::shared_ptr<ObjectTemplate> Load(const std::string& text, ContentErrors& errors) {
        return ObjectTemplate::Create(Json::parse(text), registry, nullptr, errors);
    }

    TypeRegistry registry;
};

TEST_F(ContentTest, AuthoredHudLaysOutAndWorks) {
    ContentErrors errors("hud");
    // The slider names #fill before the child with that id appears, so references cannot be
    // resolved in reading order alone. In colour fields the same # starts a hex colour; the field
    // decides which is meant.
    const auto hud = Load(kHud, errors);
    ASSERT_TRUE(hud) << errors.Summary();
    GameObject* root = hud->Instantiate(world);
    ASSERT_NE(root, nullptr);
    Frame();

    Transform& play = *root->GetTransform().Find("Play");
    // Anchor and pivot sit at the bottom centre: x = 540 - 150 = 390, and y, counted down from the
    // top, is 1920 - 100 - 120 = 1700.
    ExpectRectNear(play.GetGameObject().GetComponent<RectTransform>()->ScreenRect(),
                   {{390, 1700}, {300, 120}});
    const Image& background = *play.GetGameObject().GetComponent<Image>();
    EXPECT_EQ(background.GetSprite().name, "rounded_rect");
    // 0x99 is 153, and 153 / 255 = 0.6.
    EXPECT_NEAR(background.GetColor().b, 0.6f, 1e-3f);
    EXPECT_EQ(play.Find("Label")->GetGameObject().GetComponent<Text>()->LineCount(), 1);

    const Transform& fill = *root->GetTransform().Find("Progress/Fill");
    // The bar is 1080 - 80 = 1000 wide and starts at x = 40; the slider's value of 0.25 gives the
    // fill 250 of that.
    ExpectRectNear(fill.GetGameObject().GetComponent<RectTransform>()->ScreenRect(), {{40, 40}, {250, 30}});

    Button& button = *play.GetGameObject().GetComponent<Button>();
    int clicks = 0;
    button.onClick.Add(this, [&clicks] { ++clicks; });
    ui.Input().PointerDown(0, {540, 1760});  // on the label, which lets pointers through
    // The press gets a frame of its own, so that the pressed tint can be seen before the release
    // is delivered.
    Frame();
    EXPECT_NEAR(background.Tint().r, 128.0f / 255.0f, 1e-3f);  // pressed colour on the target graphic
    ui.Input().PointerUp(0, {540, 1760});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ContentTest, BadFieldsAreReportedByPath) {
    ContentErrors errors("broken");
    // One unknown enum name, and one number where a name belongs. Both have to turn up in the
    // summary, so loading must go on after the first bad field.
    const auto broken = Load(R"({ "object": { "name": "X", "components": [
        { "type": "Image", "fields": { "_type": "Stretchy" } },
        { "type": "Text", "fields": { "_alignment": 5 } } ] } })",
                             errors);
    EXPECT_FALSE(broken);
    EXPECT_NE(errors.Summary().find("_type"), std::string::npos) << errors.Summary();
    EXPECT_NE(errors.Summary().find("_alignment"), std::string::npos) << errors.Summary();
}

}  // namespace
}  // namespace engine::ui::test
