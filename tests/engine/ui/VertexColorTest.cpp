/*
 * Checks what finally reaches the vertex colours when group opacity, a gradient or a button's tint
 * acts on an image. SetUp nests the image in two groups, and a test changes one of these parts,
 * steps a frame and reads the colours from the draw list. The settings are combined for drawing,
 * so the colour stored in the image stays as it was set.
 */
#include "UiFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Gradient.hpp"

namespace engine::ui::test {
namespace {

class VertexColorTest : public UiFixture {
  protected:
    // canvas > outer (group) > inner (group) > image
    void SetUp() override {
        Canvas& canvas = MakeCanvas();
        outer = &MakeRect("outer", canvas.GetTransform()).GetGameObject().AddComponent<CanvasGroup>();
        inner = &MakeRect("inner", outer->GetTransform()).GetGameObject().AddComponent<CanvasGroup>();
        // The default layouts centre the groups and the image on each other, so the point (540,
        // 960) used by the tests lies on the image.
        image = &MakeImage("image", inner->GetTransform());
        image->SetColor({1.0f, 0.5f, 0.25f, 0.8f});
    }

    CanvasGroup* outer = nullptr;
    CanvasGroup* inner = nullptr;
    Image* image = nullptr;
};

TEST_F(VertexColorTest, GroupAlphasMultiplyDownTheTree) {
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    Frame();
    ASSERT_EQ(List().vertices.size(), 4u);
    for (const UiVertex& v : List().vertices) {
        // The image's own 0.8 times 0.5 * 0.5 from the two groups gives 0.2.
        EXPECT_FLOAT_EQ(v.color.a, 0.8f * 0.25f);
        EXPECT_FLOAT_EQ(v.color.g, 0.5f);  // opacity only; the colour stays
    }

    // Cuts off the outer group, which leaves 0.8 * 0.5 = 0.4 from the inner one.
    inner->SetIgnoreParentGroups(true);
    Frame();
    EXPECT_FLOAT_EQ(List().vertices.at(0).color.a, 0.8f * 0.5f);

    inner->SetEnabled(false);  // a disabled group does nothing
    Frame();
    // The same 0.4 by another path: the disabled group loses its alpha and also its ignore flag,
    // so the outer group's 0.5 counts again.
    EXPECT_FLOAT_EQ(List().vertices.at(0).color.a, 0.8f * 0.5f);
}

TEST_F(VertexColorTest, InvisibleGroupDrawsNothingButStillTakesPointers) {
    outer->SetAlpha(0.0f);
    Frame();
    EXPECT_TRUE(List().vertices.empty());
    EXPECT_EQ(ui.Raycast({540, 960}), image);

    // The setting on the outer group reaches the image two levels below it.
    outer->SetBlocksRaycasts(false);
    Frame();
    EXPECT_EQ(ui.Raycast({540, 960}), nullptr);
}

TEST_F(VertexColorTest, GradientTintsTopAndBottom) {
    Gradient& gradient = image->GetGameObject().AddComponent<Gradient>();
    gradient.SetColor(0, {1, 0, 0, 1});
    gradient.SetColor(1, {0, 0, 1, 1});
    // White, so that the vertices show the gradient's colours unchanged.
    image->SetColor({1, 1, 1, 1});
    Frame();
    // Vertices of a quad: lower-left, upper-left, upper-right, lower-right.
    const auto& v = List().vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[1].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(v[2].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(v[0].color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(v[3].color, glm::vec4(0, 0, 1, 1));

    // Colour 0 moves from the top to the left edge and colour 1 from the bottom to the right.
    gradient.SetDirection(GradientDirection::Horizontal);
    Frame();
    EXPECT_EQ(List().vertices[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(List().vertices[3].color, glm::vec4(0, 0, 1, 1));

    // An index out of range reads as white. The write to 7 must not spill into a valid slot
    // either, which the untouched colour 2 shows.
    EXPECT_EQ(gradient.GetColor(7), (Color{1, 1, 1, 1}));
    gradient.SetColor(7, {0, 0, 0, 0});  // ignored
    EXPECT_EQ(gradient.GetColor(2), (Color{1, 1, 1, 1}));
}

TEST_F(VertexColorTest, ButtonTintsItsGraphicWhenPressedAndWhenDisabled) {
    Button& button = image->GetGameObject().AddComponent<Button>();
    // Normal, pressed and disabled, in that order; over a white image each appears as it is.
    button.SetColors({1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.2f, 0.2f, 0.2f, 0.5f});
    image->SetColor({1, 1, 1, 1});
    Frame();
    EXPECT_EQ(List().vertices[0].color, glm::vec4(1, 1, 1, 1));

    ui.Input().PointerDown(0, {540, 960});
    Frame();
    EXPECT_EQ(List().vertices[0].color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
    // The pointer is released first, so the next tint comes from the disabled state, which the
    // button takes from the group above it.
    ui.Input().PointerUp(0, {540, 960});
    outer->SetInteractable(false);
    Frame();
    EXPECT_EQ(List().vertices[0].color, glm::vec4(0.2f, 0.2f, 0.2f, 0.5f));
    EXPECT_EQ(image->GetColor(), (Color{1, 1, 1, 1}));  // the tint never touches the colour
}

}  // namespace
}  // namespace engine::ui::test
