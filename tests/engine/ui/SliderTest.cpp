/*
 * Checks how a slider turns its value into the rectangles of its fill and handle, and how a
 * pointer position turns back into a value. SetUp builds the slider under one canvas and records
 * the reported values in a list. The tests change the slider or send pointer input, step a frame
 * and then read screen rectangles or the value.
 */
#include "UiFixture.hpp"

#include "engine/ui/Slider.hpp"

#include <vector>

namespace engine::ui::test {
namespace {

// slider (400 x 40 at the centre) > fill area (stretched, 10 units inset) > fill; handle area > handle.
class SliderTest : public UiFixture {
  protected:
    void SetUp() override {
        Canvas& canvas = MakeCanvas();
        slider = &Make<Slider>("slider", canvas.GetTransform(),
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40}});
        slider->GetGameObject().AddComponent<Image>();  // the background takes the pointer
        RectTransform& area =
            MakeRect("fill area", slider->GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0}});
        fill = &MakeImage("fill", area.GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        RectTransform& handleArea =
            MakeRect("handle area", slider->GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0}});
        // The handle area is 380 wide and centred, so the middle of the handle travels x 350..730;
        // with its own width of 20 the handle spans 340..740 at the extremes, which are the
        // slider's edges.
        handle =
            &MakeRect("handle", handleArea.GetTransform(), {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0}});
        slider->SetFillRect(fill->GetRectTransform());
        slider->SetHandleRect(handle);
        slider->onValueChanged.Add(this, [this](float v) { changes.push_back(v); });
    }

    Slider* slider = nullptr;
    Image* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> changes;
};

// The fill area spans x 350..730 on screen (380 pixels).
TEST_F(SliderTest, ValueSetsTheFillAndTheHandle) {
    struct Case {
        float min, max, value;
        SliderDirection direction;
        Rect fill;
        float handleX;
    };
    // From right to left the fill keeps its right edge at 730: 0.25 * 380 = 95, so it starts at
    // 730 - 95 = 635.
    const Case cases[] = {
        {0, 1, 0.25f, SliderDirection::LeftToRight, {{350, 940}, {95, 40}}, 445},
        {10, 20, 15, SliderDirection::LeftToRight, {{350, 940}, {190, 40}}, 540},
        {0, 1, 3.0f, SliderDirection::LeftToRight, {{350, 940}, {380, 40}}, 730},  // clamped to the maximum
        {0, 1, -1.0f, SliderDirection::LeftToRight, {{350, 940}, {0, 40}}, 350},
        {0, 1, 0.25f, SliderDirection::RightToLeft, {{635, 940}, {95, 40}}, 635},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // One slider serves all the cases, so the range goes in before the value: 15 is then
        // measured against 10..20, giving (15 - 10) / 10 = 0.5 and a fill of 190 pixels.
        slider->SetDirection(c.direction);
        slider->SetRange(c.min, c.max);
        slider->SetValue(c.value);
        Frame();
        ExpectRectNear(fill->GetRectTransform()->ScreenRect(), c.fill);
        EXPECT_NEAR(handle->ScreenRect().Center().x, c.handleX, 0.02f);
    }
}

TEST_F(SliderTest, ChangesAreReportedOnceAndWholeNumbersRound) {
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    slider->SetValue(3.2f);  // still 3
    slider->SetValueWithoutNotify(8.0f);
    // 3.4 is stored and reported as 3, 3.2 gives the same 3 and reports nothing, and the silent
    // setter skips the listener.
    EXPECT_EQ(changes, (std::vector<float>{3.0f}));
    EXPECT_FLOAT_EQ(slider->Value(), 8.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.8f);
}

TEST_F(SliderTest, PointerOnTheSliderSetsTheValue) {
    Frame();
    // (445 - 350) / 380 = 0.25, so the fill area's 350..730 is the scale and not the slider's
    // outer edges.
    ui.Input().PointerDown(0, {445, 960});
    Frame();
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
    ui.Input().PointerMove(0, {730, 960});
    ui.Input().PointerUp(0, {730, 960});
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);

    slider->SetInteractable(false);  // a progress bar
    // A press at 350 would give 0 if it were taken, so a value still at 1 shows that it was
    // ignored.
    ui.Input().PointerDown(0, {350, 960});
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
}

}  // namespace
}  // namespace engine::ui::test
