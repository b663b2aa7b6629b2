// The circular hit area: inside, outside and on the edge, whatever the pivot and scale, both asked
// directly and through the UI's raycast.

#include "ExtensionsFixture.hpp"
#include "extensions/UICircleRaycaster.hpp"

#include "engine/ui/Image.hpp"

#include <glm/vec2.hpp>

namespace Corvane::Extensions::test {
namespace {

using Tools::UICircleRaycaster;

class UICircleRaycasterTest : public ExtensionsFixture {
  protected:
    // The world owns all three components. The pointers dangle once the element's object is
    // destroyed.
    struct Button {
        engine::ui::RectTransform* rect;
        UICircleRaycaster* circle;
        engine::ui::Image* image;
    };

    /// A 100 x 100 element at the canvas centre with the given pivot and scale, laid out.
    Button MakeButton(glm::vec2 pivot, float scale) {
        engine::GameObject& go = MakeElement("Round");
        auto* rect = go.GetComponent<engine::ui::RectTransform>();
        rect->SetPivot(pivot);
        rect->SetSizeDelta({100.0f, 100.0f});
        rect->SetLocalScale(glm::vec3(scale, scale, 1.0f));
        auto* image = &go.AddComponent<engine::ui::Image>();
        auto* circle = &go.AddComponent<UICircleRaycaster>();
        // One frame is run so that the layout pass gives the rectangle its size.
        // ScreenPointFromCentre reads that size, and an element without a layout refuses every
        // hit.
        Run(kFrame);
        return {rect, circle, image};
    }

    /// The screen point `offset` element units from the rectangle's centre.
    static glm::vec2 ScreenPointFromCentre(const engine::ui::RectTransform& rect, glm::vec2 offset) {
        // Local coordinates start at the pivot, so the way to the centre has to be added first.
        // With pivot (1, 0.25) and size 100 x 100 it is (-0.5, 0.25) * 100 = (-50, 25).
        const glm::vec2 centreFromPivot = (glm::vec2(0.5f) - rect.Pivot()) * rect.LocalRect().size;
        // The offset is added before the conversion to screen space, so it stays in unscaled
        // element units and one table of points serves every scale.
        return rect.LocalToScreenPoint(centreFromPivot + offset);
    }
};

TEST_F(UICircleRaycasterTest, AcceptsStrictlyInsideTheRadiusWhateverThePivotAndScale) {
    struct Case {
        const char* name;
        glm::vec2 offset;
        bool hit;
    };
    // The circle of a 100 x 100 element has radius 50. The corner point (40, 40) lies about 56.6
    // from the centre and misses although the rectangle contains it, while (30, 30) lies about
    // 42.4 away and hits. A distance of exactly 50 counts as outside.
    const Case points[] = {
        {"centre", {0.0f, 0.0f}, true},
        {"49.9 right", {49.9f, 0.0f}, true},
        {"49.9 down", {0.0f, -49.9f}, true},
        {"50 left, on the edge", {-50.0f, 0.0f}, false},
        {"50 up, on the edge", {0.0f, 50.0f}, false},
        {"diagonal corner, inside the rectangle", {40.0f, 40.0f}, false},
        {"diagonal, inside the circle", {30.0f, 30.0f}, true},
    };
    // A centred pivot, a corner and an uneven one. A circle wrongly centred on the pivot would
    // pass with the first and fail with the others.
    const glm::vec2 pivots[] = {{0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 0.25f}};
    const float scales[] = {1.0f, 2.0f};
    for (glm::vec2 pivot : pivots) {
        for (float scale : scales) {
            Button button = MakeButton(pivot, scale);
            for (const Case& c : points) {
                SCOPED_TRACE(testing::Message()
                             << c.name << ", pivot " << pivot.x << "," << pivot.y << ", scale " << scale);
                const glm::vec2 screen = ScreenPointFromCentre(*button.rect, c.offset);
                EXPECT_EQ(button.circle->IsRaycastLocationValid(screen, *button.rect), c.hit);
            }
            // Removed at once so that elements do not pile up on the canvas. The button's pointers
            // must not be used after this.
            world.DestroyImmediate(button.rect->GetGameObject());
        }
    }
}

TEST_F(UICircleRaycasterTest, TheUiRaycastHonoursTheCircle) {
    Button button = MakeButton({0.5f, 0.5f}, 2.0f);
    EXPECT_EQ(ui.Raycast(ScreenPointFromCentre(*button.rect, {30.0f, 30.0f})), button.image);
    // (45, 45) is about 63.6 from the centre: within the rectangle's half size of 50 on both axes,
    // but outside the circle.
    EXPECT_EQ(ui.Raycast(ScreenPointFromCentre(*button.rect, {45.0f, 45.0f})), nullptr);  // a corner
    // A radius of 70 takes in the same point at 63.6, which shows that the field is read anew at
    // the next raycast.
    button.circle->_radius = 70.0f;
    EXPECT_EQ(ui.Raycast(ScreenPointFromCentre(*button.rect, {45.0f, 45.0f})), button.image);
}

TEST_F(UICircleRaycasterTest, AnElementNotLaidOutIsNeverHit) {
    // Created directly in the world and not through MakeElement, with no frame run, so the
    // rectangle has had no layout pass.
    engine::GameObject& go = world.CreateGameObject("Loose");
    auto& rect = go.AddComponent<engine::ui::RectTransform>();
    auto& circle = go.AddComponent<UICircleRaycaster>();
    EXPECT_FALSE(circle.IsRaycastLocationValid({0.0f, 0.0f}, rect));
}

}  // namespace
}  // namespace Corvane::Extensions::test
