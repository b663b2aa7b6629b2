// A canvas pass keeps each graphic's mesh and rebuilds only the graphics whose mesh changed: an
// unchanged screen rebuilds nothing, moves, fades and tints rebuild nothing yet show, and every
// kind of change rebuilds what it must. Each pass's draw list is checked against a pass that
// rebuilt everything.
#include "UiFixture.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/DefaultIcons.hpp"
#include "engine/ui/Gradient.hpp"
#include "engine/ui/SpriteAtlasBuilder.hpp"
#include "engine/ui/SpriteLibrary.hpp"
#include "engine/ui/Text.hpp"

#include <functional>
#include <string>

namespace engine::ui::test {
namespace {

// Four panels stand on one canvas, each with a sliced background, an icon, a filled ring and a
// rich-text label, which makes 16 graphics. Row 0 is the one the changes work on: its parts are
// kept in the public pointers below, and it alone has a gradient and a label with its own sprite
// library.
class MeshReuseTest : public UiFixture {
  protected:
    void SetUp() override {
        SpriteAtlasBuilder builder;
        AddDefaultIcons(builder, 32);
        ui.Resources().Sprites().AddAtlas(builder.Build());
        Canvas& canvas = MakeCanvas();
        group = &canvas.GetGameObject().AddComponent<CanvasGroup>();
        for (int row = 0; row < 4; ++row) {
            // Rows sit at y 600, 400, 200 and 0. With panels 160 high, a step of 200 leaves 40
            // between neighbours.
            const float y = 600.0f - 200.0f * static_cast<float>(row);
            RectTransform& panel =
                MakeRect("panel", canvas.GetTransform(), {.position = {0, y}, .size = {900, 160}});
            Image& back = panel.GetGameObject().AddComponent<Image>();
            back.SetSprite("rounded_rect");
            back.SetType(ImageType::Sliced);
            Image& icon =
                MakeImage("icon", panel.GetTransform(), {.position = {-380, 0}, .size = {100, 100}});
            // Row 0 gets the coin, so the case that sets "star" on the first icon is a real
            // change.
            icon.SetSprite(row % 2 == 0 ? "coin" : "star");
            Image& ring = MakeImage("ring", panel.GetTransform(), {.position = {380, 0}, .size = {100, 100}});
            ring.SetSprite("ring");
            ring.SetType(ImageType::Filled);
            // The fill runs 0.25, 0.5, 0.75, 1.0 down the rows, so the first ring's later 0.6
            // differs from what it starts with.
            ring.SetFillAmount(0.25f * static_cast<float>(row + 1));
            Text& label = Make<Text>("label", panel.GetTransform(), {.size = {500, 100}});
            label.SetFontSize(48);
            label.SetText("Room " + std::to_string(row) +
                          " <color=#FFD700>loot</color> <sprite name=\"coin\">");
            if (row == 0) {
                firstLabel = &label;
                firstIcon = &icon;
                firstRing = &ring;
                firstPanel = &panel;
                // With a library of its own, this label can be made stale alone: a sprite added
                // there costs one rebuild, while a sprite added to the shared library costs all
                // 16.
                label.SetSpriteLibrary(ownSprites);
                // The gradient shares the icon's object and alters the icon's mesh, so a change to
                // it counts as one rebuild of the icon.
                gradient = &icon.GetGameObject().AddComponent<Gradient>();
            }
            // Background, icon, ring and label. A graphic added to the rows has to be counted here
            // and in the 16 of the ScreenResized case.
            graphics += 4;
        }
        // The first pass builds every mesh, so a test starts with nothing left to rebuild and
        // counts only what its own change causes.
        Frame();
    }

    /// The draw list a pass builds with every mesh rebuilt (a new sprite invalidates them all).
    DrawList RebuiltFromScratch() {
        Sprite extra;
        // A fresh name on each call, extra_1 and then extra_2, so that every call really adds a
        // sprite.
        extra.name = "extra_" + std::to_string(++extras);
        ui.Resources().Sprites().Add(extra);
        Frame();
        // Without this check a pass that reused meshes could pass for the reference, and the
        // comparison would prove nothing.
        EXPECT_EQ(ui.LastPass().meshRebuilds, graphics);
        return List();
    }

    // Values are compared exactly, with no tolerance. Sizes are asserted before the loops so that
    // indexing b stays in range; a failed ASSERT leaves only this helper, and the calling test
    // goes on.
    static void ExpectSameList(const DrawList& a, const DrawList& b) {
        ASSERT_EQ(a.vertices.size(), b.vertices.size());
        for (std::size_t i = 0; i < a.vertices.size(); ++i) {
            ASSERT_EQ(a.vertices[i].position, b.vertices[i].position) << "vertex " << i;
            ASSERT_EQ(a.vertices[i].uv, b.vertices[i].uv) << "vertex " << i;
            ASSERT_EQ(a.vertices[i].color, b.vertices[i].color) << "vertex " << i;
        }
        EXPECT_EQ(a.indices, b.indices);
        ASSERT_EQ(a.commands.size(), b.commands.size());
        for (std::size_t i = 0; i < a.commands.size(); ++i) {
            EXPECT_EQ(a.commands[i].texture, b.commands[i].texture);
            EXPECT_EQ(a.commands[i].firstIndex, b.commands[i].firstIndex);
            EXPECT_EQ(a.commands[i].indexCount, b.commands[i].indexCount);
            EXPECT_EQ(a.commands[i].clipRect, b.commands[i].clipRect);
        }
    }

  public:
    // The changes in the table are lambdas outside the class, so whatever they touch has to be
    // public.
    UiSystem& Ui() { return ui; }
    World& GetWorld() { return world; }
    CanvasGroup* group = nullptr;
    Text* firstLabel = nullptr;
    Image* firstIcon = nullptr;
    Image* firstRing = nullptr;
    RectTransform* firstPanel = nullptr;
    Gradient* gradient = nullptr;
    std::shared_ptr<SpriteLibrary> ownSprites = std::make_shared<SpriteLibrary>();  // the first label's
    // Counted up in SetUp and compared with the pass's own figures.
    std::size_t graphics = 0;
    int extras = 0;
};

TEST_F(MeshReuseTest, AnUnchangedCanvasRebuildsNothingAndDrawsTheSame) {
    // This is a copy, so it still holds the earlier pass after the next Frame().
    const DrawList first = List();
    Frame();
    EXPECT_EQ(ui.LastPass().graphics, graphics);
    EXPECT_EQ(ui.LastPass().meshRebuilds, 0u);
    ExpectSameList(List(), first);
    // The one rebuild is from SetUp. This has to be read before RebuiltFromScratch(), which
    // rebuilds the label again.
    EXPECT_EQ(firstLabel->MeshRebuilds(), 1u);
    ExpectSameList(RebuiltFromScratch(), first);
}

// One row of the table. The name also becomes the suffix of the generated test's name, so it must
// be unique and made of letters and digits.
struct ChangeCase {
    const char* name;
    std::function<void(MeshReuseTest&)> change;
    std::size_t rebuilds;  ///< graphics whose mesh the change must rebuild
};

class MeshReuseChangeTest : public MeshReuseTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(MeshReuseChangeTest, RebuildsWhatTheChangeTouchesAndDrawsWhatAFullRebuildDraws) {
    const DrawList before = List();
    GetParam().change(*this);
    Frame();
    EXPECT_EQ(ui.LastPass().meshRebuilds, GetParam().rebuilds);
    // Saved before RebuiltFromScratch() runs its own frame, or the list made from reused meshes
    // would be lost.
    const DrawList incremental = List();
    ExpectSameList(incremental, RebuiltFromScratch());
    // With no rebuild expected, equal lists alone could also mean that the change was ignored, so
    // the list must differ from the one before it. Setting the same text again is left out because
    // it should show nothing.
    if (GetParam().rebuilds == 0 && std::string(GetParam().name) != "SameTextAgain") {
        bool differs = incremental.vertices.size() != before.vertices.size();
        // When the vertex counts differ, differs is already true and the loop never indexes the
        // shorter list.
        for (std::size_t i = 0; !differs && i < before.vertices.size(); ++i)
            differs = incremental.vertices[i].position != before.vertices[i].position ||
                      incremental.vertices[i].color != before.vertices[i].color;
        EXPECT_TRUE(differs) << "the change shows without a rebuild";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MeshReuseChangeTest,
    ::testing::Values(ChangeCase{"NewText", [](MeshReuseTest& t) { t.firstLabel->SetText("1234"); }, 1},
                      ChangeCase{"SameTextAgain",
                                 [](MeshReuseTest& t) {
                                     auto& l = *t.firstLabel;
                                     // Copied first, so that SetText gets an equal string that is
                                     // not the label's own.
                                     const std::string same = l.GetText();
                                     l.SetText(same);
                                 },
                                 0},
                      ChangeCase{"TextColour",
                                 [](MeshReuseTest& t) {
                                     // A text's colour costs a rebuild, unlike the tint and the
                                     // group's alpha further down.
                                     t.firstLabel->SetColor({1, 0, 0, 1});
                                 },
                                 1},
                      ChangeCase{"FontSize", [](MeshReuseTest& t) { t.firstLabel->SetFontSize(30); }, 1},
                      ChangeCase{"LabelsOwnSpritesGainOne",
                                 [](MeshReuseTest& t) {
                                     // The label's text names no gem. Its mesh is still rebuilt,
                                     // because any change to its library counts.
                                     Sprite gem;
                                     gem.name = "gem";
                                     t.ownSprites->Add(gem);
                                 },
                                 1},
                      ChangeCase{"Sprite", [](MeshReuseTest& t) { t.firstIcon->SetSprite("star"); }, 1},
                      ChangeCase{"FillAmount", [](MeshReuseTest& t) { t.firstRing->SetFillAmount(0.6f); }, 1},
                      ChangeCase{"GradientColour",
                                 [](MeshReuseTest& t) {
                                     t.gradient->SetColor(0, {0, 0, 1, 1});
                                 },
                                 1},
                      ChangeCase{"GradientSwitchedOff",
                                 [](MeshReuseTest& t) { t.gradient->SetEnabled(false); }, 1},
                      ChangeCase{"ResizedPanelStretchesNoChild",
                                 [](MeshReuseTest& t) {
                                     // Only the width changes, from 900 to 700. The sliced
                                     // background is rebuilt, while icon, ring and label keep
                                     // their fixed sizes and their meshes.
                                     t.firstPanel->SetSizeDelta({700, 160});
                                 },
                                 1},
                      ChangeCase{"PanelMovedByItsTransform",
                                 [](MeshReuseTest& t) {
                                     // Background, icon, ring and label all move with the panel,
                                     // yet none of the four is rebuilt.
                                     t.firstPanel->GetTransform().SetLocalPosition({30, 500, 0});
                                 },
                                 0},
                      ChangeCase{"PanelScaledByATween",
                                 [](MeshReuseTest& t) {
                                     t.firstPanel->SetLocalScale({1.2f, 1.2f, 1.0f});
                                 },
                                 0},
                      ChangeCase{"GroupFade", [](MeshReuseTest& t) { t.group->SetAlpha(0.5f); }, 0},
                      ChangeCase{"ButtonTint",
                                 [](MeshReuseTest& t) {
                                     t.firstIcon->SetTint({0.5f, 0.5f, 0.5f, 1});
                                 },
                                 0},
                      ChangeCase{"ScreenResized",
                                 [](MeshReuseTest& t) {
                                     // Unlike a move or a scale of one panel, a new screen size
                                     // rebuilds every graphic: 4 rows of 4.
                                     t.GetWorld().GetScreen().SetSize({720, 1280});
                                 },
                                 16}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::ui::test
