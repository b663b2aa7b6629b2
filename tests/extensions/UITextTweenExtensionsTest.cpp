// Counting a number in a label: the value at once, whole numbers on the way, the exact end, the
// start taken from the label, and what killing the count leaves.

#include "ExtensionsFixture.hpp"
#include "extensions/TweenExtensions.hpp"
#include "extensions/UITextTweenExtensions.hpp"

#include "engine/ui/Text.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Extensions::test {
namespace {

class DoNumberTest : public ExtensionsFixture {
  protected:
    engine::ui::Text& label = Make<engine::ui::Text>("Money");

    // std::stoi throws when the label holds no number, which fails the test. It also ignores
    // trailing characters, so exact text is compared separately where it matters.
    int Shown() const { return std::stoi(label.GetText()); }
};

TEST_F(DoNumberTest, StartsFromTheLabelAndEndsExactly) {
    struct Case {
        const char* text;
        int start;
    };
    // The whole label has to read as an int. Surrounding spaces and a leading plus are accepted,
    // but trailing letters, an empty text or a number too large for an int make the count start
    // from 0.
    const Case cases[] = {{"12", 12}, {"abc", 0},   {"", 0},           {" -7 ", -7},
                          {"+3", 3},  {"12abc", 0}, {"99999999999", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label.SetText(c.text);
        // Without an explicit start the count parses the label's current text, so the text must be
        // set first. The start is then written back in plain form, " -7 " becoming "-7", before a
        // frame has run.
        DoNumber(label, 15, 0.5f);
        EXPECT_EQ(label.GetText(), std::to_string(c.start));  // written at once
        Run(0.5f);
        EXPECT_EQ(label.GetText(), "15");
    }
}

TEST_F(DoNumberTest, CountsInWholeNumbersTowardsTheEnd) {
    DoNumber(label, 0, 1000, 1.0f);
    std::vector<int> seen;
    // Eight runs of 0.125 seconds add up to the full second, so the last sample must be the exact
    // end value.
    for (int frame = 0; frame < 8; ++frame) {
        Run(0.125f);
        seen.push_back(Shown());
        EXPECT_EQ(label.GetText(), std::to_string(seen.back()));  // plain decimal, no separators
    }
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_GT(seen.front(), 0);
    EXPECT_EQ(seen.back(), 1000);
}

TEST_F(DoNumberTest, CountsDownToo) {
    DoNumber(label, 20, 5, 0.25f);
    Run(0.125f);
    EXPECT_LT(Shown(), 20);
    // Halfway through, only the bounds are checked, because the test does not fix the easing.
    EXPECT_GT(Shown(), 5);
    Run(0.125f);
    EXPECT_EQ(Shown(), 5);
}

TEST_F(DoNumberTest, KillingLeavesTheNumberShownOrJumpsToTheEnd) {
    engine::tween::TweenHandle count = DoNumber(label, 0, 100, 0.5f);
    Run(0.25f);
    // The text is captured instead of predicted, as the value halfway depends on the easing.
    const std::string midway = label.GetText();
    EXPECT_TRUE(SafeKill(count));
    Run(0.5f);
    EXPECT_EQ(label.GetText(), midway);

    count = DoNumber(label, 0, 100, 0.5f);
    Run(0.125f);
    EXPECT_TRUE(SafeKill(count, true));
    EXPECT_EQ(label.GetText(), "100");
}

TEST_F(DoNumberTest, ASecondCountStartsFromWhatTheFirstShows) {
    engine::tween::TweenHandle first = DoNumber(label, 0, 100, 0.5f);
    Run(0.25f);
    const int shown = Shown();
    // The first count is stopped so that only the second one writes to the label from here on.
    SafeKill(first);
    DoNumber(label, 200, 0.5f);
    EXPECT_EQ(Shown(), shown);
    Run(0.5f);
    EXPECT_EQ(Shown(), 200);
}

TEST_F(DoNumberTest, ALabelDestroyedMidCountEndsTheCount) {
    engine::tween::TweenHandle count = DoNumber(label, 0, 100, 0.5f);
    // The label reference belongs to the destroyed object, so after this the test asks only the
    // handle.
    world.Destroy(label.GetGameObject());
    Run(0.25f);
    EXPECT_FALSE(IsSafeActive(count));
}

}  // namespace
}  // namespace Corvane::Extensions::test
