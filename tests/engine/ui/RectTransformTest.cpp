#include "UiFixture.hpp"

namespace engine::ui::test {
namespace {

using RectTransformTest = UiFixture;

// However many rectangles an object is given, the first is laid out and the object is reported once.
TEST_F(RectTransformTest, ExtraRectanglesOnAnObjectAreReportedOnceWhateverTheirNumber) {
    for (const int extra : {1, 2, 5000}) {
        SCOPED_TRACE(extra);
        log::ScopedLogCapture capture;
        GameObject& go = world.CreateGameObject("Crowded");
        RectTransform& first = go.AddComponent<RectTransform>();
        for (int i = 0; i < extra; ++i) go.AddComponent<RectTransform>();
        EXPECT_EQ(go.GetComponent<RectTransform>(), &first);
        EXPECT_EQ(capture.Count(log::Level::Error), 1u) << ::testing::PrintToString(capture.Lines());
        EXPECT_TRUE(
            capture.Contains(log::Level::Error,
                             "Crowded: the object has more than one rectangle; only the first is laid out"));
    }
    log::ScopedLogCapture capture;
    world.CreateGameObject("Single").AddComponent<RectTransform>();
    EXPECT_EQ(capture.Count(log::Level::Error), 0u);
}

}  // namespace
}  // namespace engine::ui::test
