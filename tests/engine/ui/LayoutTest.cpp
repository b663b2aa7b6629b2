/*
 * Checks where UI rectangles end up on screen, from anchors and canvas scaling to moves, pivots
 * and layout groups. Tests build a canvas and rectangles through the fixture, run Frame() so that
 * layout happens, then compare screen rectangles in pixels with y pointing down, while anchors and
 * anchored positions have y pointing up. Changes to settings need another Frame() before the
 * screen rectangles are compared. The scaler's arithmetic is also tested directly, without a
 * canvas or a frame.
 */
#include "UiFixture.hpp"

#include "engine/ui/LayoutGroup.hpp"

#include <array>
#include <vector>

namespace engine::ui::test {
namespace {

// A phone at the reference size, and a tablet: "expand" picks min(1536/1080, 2048/1920) = 1.0667,
// so the canvas is 1440 x 1920 units there.
constexpr glm::ivec2 kPhone{1080, 1920};
constexpr glm::ivec2 kTablet{1536, 2048};
constexpr float kTabletScale = 2048.0f / 1920.0f;

// One rectangle and where it must appear on both screens. The layout values are, in order, the
// lower and upper anchors, the pivot, the anchored position and the size added to the span between
// the anchors. The parent must come earlier in the list, because rectangles are created in list
// order and looked up by index.
struct LayoutCase {
    const char* name;
    int parent;  // index of an earlier case, or -1 for the canvas
    Layout layout;
    Rect phone;  // expected screen rectangles [pixels, y down]
    Rect tablet;
};

// Turns a rectangle in canvas units, measured from the top left with y down, into tablet pixels.
// Expected values can then be worked out on the 1440 x 1920 canvas.
Rect Scaled(float x, float y, float w, float h) {
    return {{x * kTabletScale, y * kTabletScale}, {w * kTabletScale, h * kTabletScale}};
}

const std::vector<LayoutCase>& Cases() {
    // Worked example, the corner button on the phone: its right edge is 20 units in, at 1080 - 20
    // = 1060, so it starts at 860; its bottom is 30 units up, at 1890, so its top is at 1790. The
    // last case is a child of the panel (index 4): half of the 300 units is 150, less 20 leaves
    // 130, centred from x = 260.
    static const std::vector<LayoutCase> cases{
        {"stretch fills the canvas",
         -1,
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
         {{0, 0}, {1080, 1920}},
         {{0, 0}, {1536, 2048}}},
        {"bar at the top centre",
         -1,
         {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {400, 100}},
         {{340, 50}, {400, 100}},
         Scaled(520, 50, 400, 100)},
        {"button in the lower-right corner",
         -1,
         {{1, 0}, {1, 0}, {1, 0}, {-20, 30}, {200, 100}},
         {{860, 1790}, {200, 100}},
         Scaled(1220, 1920 - 130, 200, 100)},
        {"row stretched with margins",
         -1,
         {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 100}, {-100, 80}},
         {{50, 820}, {980, 80}},
         Scaled(50, 1920 - 1100, 1340, 80)},
        {"panel from the lower-left",
         -1,
         {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 200}},
         {{100, 1520}, {300, 200}},
         Scaled(100, 1920 - 400, 300, 200)},
        {"right half of the panel, inset",
         4,
         {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}},
         {{260, 1530}, {130, 180}},
         Scaled(260, 1920 - 390, 130, 180)},
    };
    return cases;
}

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, AnchoredRectanglesFollowTheScreenWithTheExpandScaler) {
    Canvas& canvas = MakeCanvas();
    std::vector<RectTransform*> rects;
    for (const LayoutCase& c : Cases()) {
        Transform& parent = c.parent < 0 ? canvas.GetTransform()
                                         : rects.at(static_cast<std::size_t>(c.parent))->GetTransform();
        rects.push_back(&MakeRect(c.name, parent, c.layout));
    }

    // The tablet comes last, and the checks after the loop rely on that screen still being set.
    for (const bool tablet : {false, true}) {
        world.GetScreen().SetSize(tablet ? kTablet : kPhone);
        Frame();
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), tablet ? kTabletScale : 1.0f);
        for (std::size_t i = 0; i < Cases().size(); ++i) {
            SCOPED_TRACE(std::string(Cases()[i].name) + (tablet ? " (tablet)" : " (phone)"));
            ExpectRectNear(rects[i]->ScreenRect(), tablet ? Cases()[i].tablet : Cases()[i].phone);
        }
    }
    // Canvas units do not depend on the screen: the corner button is 200 x 100 units either way.
    EXPECT_FLOAT_EQ(rects[2]->CanvasRect().size.x, 200.0f);
    // On the 1440-unit tablet canvas the button starts at 1440 - 20 - 200 = 1220; on the phone it
    // would be 860.
    EXPECT_FLOAT_EQ(rects[2]->CanvasRect().min.x, 1220.0f);
}

TEST_F(LayoutTest, ScalerModes) {
    GameObject& go = world.CreateGameObject("Canvas");
    CanvasScaler& scaler = go.AddComponent<CanvasScaler>();
    struct Mode {
        ScreenMatchMode mode;
        float match;
        glm::vec2 screen;
        float expected;
    };
    // The ratios are taken against 1080 x 1920. Expand uses the smaller and Shrink the larger. A
    // match of 0 follows the width alone: 540 / 1080 = 0.5. In the last row the ratios are 0.5 and
    // 2, and a match of 0.5 gives 1 because the blend is made on logarithms; a plain average would
    // give 1.25.
    const std::array<Mode, 5> modes{{{ScreenMatchMode::Expand, 0, {2160, 3840}, 2.0f},
                                     {ScreenMatchMode::Expand, 0, {1536, 2048}, 2048.0f / 1920.0f},
                                     {ScreenMatchMode::Shrink, 0, {1536, 2048}, 1536.0f / 1080.0f},
                                     {ScreenMatchMode::MatchWidthOrHeight, 0, {540, 1920}, 0.5f},
                                     {ScreenMatchMode::MatchWidthOrHeight, 0.5f, {540, 3840}, 1.0f}}};
    for (const Mode& m : modes) {
        scaler.SetScreenMatchMode(m.mode);
        scaler.SetMatchWidthOrHeight(m.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(m.screen), m.expected, 1e-5f);
    }
    scaler.SetScaleMode(ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(3.0f);
    // In this mode the screen size plays no part, so a tiny screen still gives the set factor.
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({100, 100}), 3.0f);
}

TEST_F(LayoutTest, BadScalerSettingsAreLoggedAndScaleOne) {
    log::ScopedLogCapture capture;
    Canvas& canvas = MakeCanvas();
    // A zero width would mean dividing by zero. The canvas falls back to a scale of 1, and the two
    // frames below must log one error between them, not one per frame.
    canvas.GetComponent<CanvasScaler>()->SetReferenceResolution({0, 1920});
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    EXPECT_EQ(capture.Count(log::Level::Error), 1u);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "_referenceResolution"));
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect =
        MakeRect("icon", canvas.GetTransform(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50}});
    Frame();
    // Canvas root's origin is the screen centre; (0, 0) local is at (540, 960) pixels.
    EXPECT_FLOAT_EQ(rect.GetTransform().LocalPosition().x, 100.0f - 540.0f);

    // Moving the transform directly must be carried back into the anchored position. Screen y 1700
    // is 1920 - 1700 = 220 units above the bottom edge, where this icon is anchored.
    rect.GetTransform().SetPosition(canvas.ScreenToWorldPoint({300, 1700}));
    EXPECT_NEAR(rect.AnchoredPosition().x, 300.0f, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 220.0f, 1e-3f);
    // No frame runs between the two moves, so the second must build on the first: y becomes 320,
    // the centre is at screen y 1600 and the 50-unit icon starts at 1575.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(0, 100));  // an offset added right away
    Frame();
    ExpectRectNear(rect.ScreenRect(), {{275, 1575}, {50, 50}});

    ASSERT_TRUE(rect.SetScreenPosition({540, 960}));
    Frame();
    EXPECT_NEAR(rect.ScreenRect().Center().x, 540.0f, 1e-3f);
    EXPECT_NEAR(rect.ScreenRect().Center().y, 960.0f, 1e-3f);
}

// A safe area or a layout sets the same place frame after frame; only a real move reaches the
// subtree (whose every transform would otherwise be marked moved each frame).
TEST_F(LayoutTest, AnElementSetWhereItIsDoesNotTellItsSubtreeOfAMove) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel =
        MakeRect("panel", canvas.GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    RectTransform& icon = MakeRect("icon", panel.GetTransform());
    Frame();
    // The version changes when the transform is marked moved, so comparing it shows whether a
    // parent's update reached this child.
    const std::uint64_t before = icon.GetTransform().Version();
    for (int i = 0; i < 3; ++i) {
        panel.SetAnchors({0, 0}, {1, 1});
        panel.SetOffsets({0, 0}, {0, 0});
        panel.SetAnchoredPosition(panel.AnchoredPosition());
        Frame();
    }
    EXPECT_EQ(icon.GetTransform().Version(), before);

    // Both offsets shift by 10, so the panel moves right and keeps its width of 1080.
    panel.SetOffsets({10, 0}, {10, 0});
    Frame();
    EXPECT_NE(icon.GetTransform().Version(), before);
    ExpectRectNear(panel.ScreenRect(), {{10, 0}, {1080, 1920}});
}

TEST_F(LayoutTest, TransformScaleAndRotationApplyAroundThePivot) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect =
        MakeRect("star", canvas.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}});
    // The pivot is the lower-left corner, placed at the screen centre (540, 960). Doubling the
    // size therefore grows the rectangle right and up, to x 540..740 and y 860..960.
    rect.SetLocalScale({2, 2, 1});
    Frame();
    ExpectRectNear(rect.ScreenRect(), {{540, 860}, {200, 100}});

    rect.SetLocalScale({1, 1, 1});
    rect.GetTransform().SetLocalEulerAngles({0, 0, 90});  // a quarter turn about the pivot
    Frame();
    // The 100-unit side now points up and the 50-unit side points left, giving x 490..540. The
    // pivot itself has not moved, as the next check shows.
    ExpectRectNear(rect.ScreenRect(), {{490, 860}, {50, 100}}, 0.05f);
    EXPECT_NEAR(canvas.WorldToScreenPoint(rect.GetTransform().Position()).x, 540.0f, 1e-3f);
}

TEST_F(LayoutTest, LayoutGroupLinesChildrenUp) {
    Canvas& canvas = MakeCanvas();
    RectTransform& row = MakeRect("row", canvas.GetTransform(),
                                  {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 200}});
    LayoutGroup& group = row.GetGameObject().AddComponent<LayoutGroup>();
    group.SetSpacing(20);
    group.SetPadding({10, 10, 0, 0});
    group.SetChildAlignment(Alignment::MiddleLeft);
    // The stretched anchors and the position 999 are there to be overridden: the group places its
    // children itself and keeps their size of 100 x 80.
    RectTransform& a =
        MakeRect("a", row.GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {999, 999}, {100, 80}});
    RectTransform& hidden = MakeRect("hidden", row.GetTransform(), {{}, {}, {0.5f, 0.5f}, {}, {100, 80}});
    RectTransform& b = MakeRect("b", row.GetTransform(), {{}, {}, {0, 1}, {}, {60, 120}});
    // An inactive child takes neither room nor spacing. If it did, b would start at 540 instead of
    // 300 + 100 + 20 = 420.
    hidden.GetGameObject().SetActive(false);
    Frame();
    // The row spans x 290..790 and y 860..1060 on screen.
    ExpectRectNear(a.ScreenRect(), {{300, 920}, {100, 80}});
    ExpectRectNear(b.ScreenRect(), {{420, 900}, {60, 120}});

    group.SetChildAlignment(Alignment::UpperRight);
    Frame();
    // The children are packed against the right padding: b ends at 790 - 10 = 780 and starts at
    // 720, and a starts at 720 - 20 - 100 = 600. Both tops sit on the row's top edge, and b's
    // different pivot does not matter.
    ExpectRectNear(b.ScreenRect(), {{720, 860}, {60, 120}});
    ExpectRectNear(a.ScreenRect(), {{600, 860}, {100, 80}});
}

}  // namespace
}  // namespace engine::ui::test
