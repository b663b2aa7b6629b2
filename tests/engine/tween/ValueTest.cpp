// Value types, start values and accessors.
#include "TweenFixture.hpp"

#include "engine/log/LogCapture.hpp"

namespace engine::tween::test {
namespace {

// The end values are chosen so that the halfway values are exact in binary, which is why plain
// equality works here. Alpha runs the other way from red, 1 to 0.
TEST_F(TweenFixture, EveryValueTypeMovesLaneByLane) {
    glm::vec2 v2{0.0f};
    glm::vec3 v3{1.0f, 2.0f, 3.0f};
    glm::vec4 v4{0.0f};
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    tweens.To(&v2, glm::vec2(2.0f, -4.0f), 1.0f).SetEase(Ease::Linear);
    tweens.To(&v3, glm::vec3(3.0f, 2.0f, -1.0f), 1.0f).SetEase(Ease::Linear);
    tweens.To(&v4, glm::vec4(4.0f), 1.0f).SetEase(Ease::Linear);
    tweens.To(&color, Color{1.0f, 0.5f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_EQ(v2, glm::vec2(1.0f, -2.0f));
    EXPECT_EQ(v3, glm::vec3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(v4, glm::vec4(2.0f));
    EXPECT_EQ(color, (Color{0.5f, 0.25f, 0.0f, 0.5f}));
    Run(0.5);
    EXPECT_EQ(color, (Color{1.0f, 0.5f, 0.0f, 0.0f}));
}

TEST_F(TweenFixture, IntegersRoundOnTheWayAndLandExactly) {
    int count = 12;
    std::vector<int> seen;
    // Eight frames of 1/16 s cover the half second, and each adds 0.375 to the unrounded value;
    // the fourth reaches 13.5 and gives 14. Were the rounded int carried on instead, 12 + 0.375
    // would stay at 12.
    tweens.To(&count, 15, 0.5f).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(count); });
    Run(0.5);
    EXPECT_EQ(seen,
              (std::vector<int>{12, 13, 13, 14, 14, 14, 15, 15}));  // 12.375 rounds to 12, 12.75 to 13...

    int big = 0;
    // Floats near two billion are 128 apart and cannot hold this odd number, so an end computed in
    // float would come out as 2'000'000'000.
    tweens.To(&big, 2'000'000'001, 0.25f).SetEase(Ease::OutBounce);
    Run(0.25);
    EXPECT_EQ(big, 2'000'000'001) << "large values end exact";
}

TEST_F(TweenFixture, GetterIsReadWhenTheTweenStartsAndSetterGetsEveryStep) {
    float stored = 2.0f;
    int reads = 0, writes = 0;
    const auto read = [&] {
        ++reads;
        return stored;
    };
    const auto write = [&](float v) {
        ++writes;
        stored = v;
    };
    tweens.To(read, write, 4.0f, 0.25f).SetEase(Ease::Linear);
    // Changed after To() but before any update: halfway from 3 to 4 is 3.5, whereas a start
    // captured at creation would give 3.
    stored = 3.0f;
    Run(0.125);
    EXPECT_FLOAT_EQ(stored, 3.5f) << "started from the value it had at its first update";
    Run(0.25);
    EXPECT_EQ(reads, 1);
    // The tween lasts four frames. The second Run also covers four, but only two of them are left
    // to write.
    EXPECT_EQ(writes, 4);
    EXPECT_FLOAT_EQ(stored, 4.0f);
}

TEST_F(TweenFixture, FromAndRelativeSetTheEnds) {
    float x = 100.0f, y = 10.0f;
    // Without From, x would run from 100 and stand at 50.5 halfway.
    tweens.To(&x, 1.0f, 1.0f).SetEase(Ease::Linear).From(0.0f);
    tweens.To(&y, 5.0f, 1.0f).SetEase(Ease::Linear).SetRelative();
    Run(0.5);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 12.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(y, 15.0f);
}

TEST_F(TweenFixture, FromOfAnotherTypeIsRefused) {
    log::ScopedLogCapture capture;
    float x = 0.0f;
    // The refused start leaves the tween running from x's own value, 0.
    tweens.To(&x, 1.0f, 0.5f).SetEase(Ease::Linear).From(glm::vec2(5.0f));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "does not match"));
    Run(0.25);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(TweenFixture, DefaultEaseAppliesToLaterTweens) {
    EXPECT_EQ(tweens.DefaultEase().ease, Ease::OutQuad);
    float outQuad = 0.0f, linear = 0.0f;
    tweens.To(&outQuad, 1.0f, 1.0f);
    // A tween takes its ease when it is made: the first keeps OutQuad, 1 - 0.5 * 0.5 = 0.75,
    // though the default changes before its first update.
    tweens.SetDefaultEase({Ease::Linear});
    tweens.To(&linear, 1.0f, 1.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(outQuad, 0.75f);
    EXPECT_FLOAT_EQ(linear, 0.5f);
}

TEST_F(TweenFixture, BadTimesAreLoggedAndTreatedAsZero) {
    log::ScopedLogCapture capture;
    float x = 0.0f;
    // The negative duration and the NaN delay log one warning each, and a single frame then
    // finishes the tween.
    TweenHandle t = tweens.To(&x, 1.0f, -1.0f).SetDelay(std::nanf(""));
    EXPECT_EQ(capture.Count(log::Level::Warning), 2u);
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace engine::tween::test
