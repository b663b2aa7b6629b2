// Loops of value tweens and of sequences.
#include "TweenFixture.hpp"

namespace engine::tween::test {
namespace {

// Times have to rise within a case and be multiples of kFrame, as the test only steps forward from
// one sample to the next in whole frames.
struct Sample {
    double time;
    float value;
};

struct LoopCase {
    const char* label;
    int loops;
    LoopType type;
    std::vector<Sample> samples;  // a linear 0 -> 1 tween of 0.5 s per loop
    // Endless cases must give exactly -1.0: the test compares this with endedAt, which keeps that
    // initial value when completion never runs.
    double endsAt;                // < 0: never
};

class ValueLoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(ValueLoopTest, ValueFollowsTheLoops) {
    const LoopCase& c = GetParam();
    float x = 0.0f;
    int steps = 0;
    double endedAt = -1.0;
    TweenHandle tween = Linear(x, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    tween.OnComplete([&] { endedAt = Now(); });
    for (const Sample& s : c.samples) {
        Run(s.time - Now());
        EXPECT_NEAR(x, s.value, 1e-6f) << "at " << s.time;
    }
    EXPECT_DOUBLE_EQ(endedAt, c.endsAt);
    if (c.loops > 0) {
        // The last loop counts as a step too, so OnStepComplete runs once per loop and not just
        // between loops.
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(tween.IsActive());
    } else {
        EXPECT_TRUE(tween.IsActive());
        EXPECT_EQ(tween.CompletedLoops(), steps);
    }
}

// At a loop boundary the end of the finished loop shows, not the start of the next: Restart reads
// 1 at 0.5 s and 0.125 one frame later. Yoyo at 0.875 s is 0.375 s into its way back, 1 - 0.375 /
// 0.5 = 0.25. Incremental at 1.25 s has two whole loops behind it plus half of the third, 2.5.
INSTANTIATE_TEST_SUITE_P(
    Loops, ValueLoopTest,
    ::testing::Values(
        LoopCase{"RestartTwice",
                 2,
                 LoopType::Restart,
                 {{0.25, 0.5f}, {0.5, 1.0f}, {0.5625, 0.125f}, {1.0, 1.0f}, {2.0, 1.0f}},
                 1.0},
        LoopCase{"YoyoTwiceEndsAtTheStart",
                 2,
                 LoopType::Yoyo,
                 {{0.25, 0.5f}, {0.5, 1.0f}, {0.875, 0.25f}, {1.0, 0.0f}},
                 1.0},
        LoopCase{"YoyoThriceEndsAtTheEnd", 3, LoopType::Yoyo, {{0.75, 0.5f}, {1.25, 0.5f}, {1.5, 1.0f}}, 1.5},
        LoopCase{"IncrementalAddsEachLoop",
                 3,
                 LoopType::Incremental,
                 {{0.25, 0.5f}, {0.75, 1.5f}, {1.25, 2.5f}, {1.5, 3.0f}},
                 1.5},
        LoopCase{"Endless", -1, LoopType::Restart, {{0.25, 0.5f}, {10.25, 0.5f}, {10.5, 1.0f}}, -1.0},
        LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, {{10.25, 0.5f}, {10.875, 0.25f}}, -1.0}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.label); });

TEST_F(TweenFixture, BadLoopCountFallsBackToOneLoop) {
    float x = 0.0f;
    // Zero is not a valid count; the tween then behaves as if it had one loop, for its duration as
    // well as its end.
    TweenHandle tween = Linear(x, 0.5f).SetLoops(0);
    EXPECT_FLOAT_EQ(tween.Duration(), 0.5f);
    Run(0.5);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenFixture, RestartingSequenceRewindsItsParts) {
    float a = 0.0f, b = 0.0f;
    tweens.Sequence().Append(Linear(a, 0.5f)).Append(Linear(b, 0.5f)).SetLoops(2);
    // Exactly at the end of the first loop both parts still show their end values; the rewind
    // comes with the next frame.
    Run(1.0);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    Run(0.25);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f) << "the second part is back at its start while the first replays";
    Run(1.0);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(TweenFixture, RestartingSequenceRunsItsStartCallbackEveryLoop) {
    // Place the value, then move it from there: each loop starts from the placed value again.
    float x = 0.0f;
    int placed = 0;
    tweens.Sequence()
        .AppendCallback([&] {
            x = 5.0f;
            ++placed;
        })
        .Append(tweens.To(&x, 10.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1);
    // Halfway through a loop x is 5 + (10 - 5) * 0.5 = 7.5. The second loop gives the same only
    // because the callback puts x back to 5 before the tween moves it.
    Run(0.25);
    EXPECT_FLOAT_EQ(x, 7.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(x, 7.5f);
    EXPECT_EQ(placed, 2);
    // Now at 1.75 s: loops began at 0, 0.5, 1.0 and 1.5 s, which makes four placements.
    Run(1.0);
    EXPECT_EQ(placed, 4);
}

TEST_F(TweenFixture, YoyoSequencePlaysBackwardAndPassesCallbacksBothWays) {
    float a = 0.0f, b = 0.0f;
    int start = 0, middle = 0, end = 0, loopEnds = 0;
    tweens.Sequence()
        .AppendCallback([&] { ++start; })
        .Append(Linear(a, 0.5f))
        .Append(Linear(b, 0.5f))
        .InsertCallback(0.5f, [&] { ++middle; })
        .AppendCallback([&] { ++end; })
        .SetLoops(3, LoopType::Yoyo)
        .OnStepComplete([&] { ++loopEnds; });
    // One loop lasts 1 s, so at 1.25 s the timeline has run 0.25 s backward and is at 0.75 s, the
    // middle of `b`. `a` is not reached again until 1.5 s.
    Run(1.25);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Run(0.25);
    EXPECT_FLOAT_EQ(a, 0.0f) << "back at the start after the second loop";
    Run(1.5);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(middle, 3) << "passed forward, backward and forward again";
    // Start is passed at 0 s and at the turn at 2 s, end at the turn at 1 s and at the finish at 3
    // s. Running a callback once for each loop that touches it would count the turns double.
    EXPECT_EQ(start, 2) << "each turning point is passed once";
    EXPECT_EQ(end, 2);
    EXPECT_EQ(loopEnds, 3);
}

TEST_F(TweenFixture, NestedRestartLoopsInsideAYoyoParent) {
    float a = 0.0f;
    SequenceHandle inner = tweens.Sequence().Append(Linear(a, 0.25f)).SetLoops(2);
    tweens.Sequence().Append(inner).SetLoops(2, LoopType::Yoyo);
    // From 0.5 s on the parent runs the inner timeline backward. At 0.625 s that is inner time
    // 0.375 s, the middle of its second loop, so `a` is 0.5; at 1.0 s it is inner time 0, so `a`
    // is 0.
    const std::vector<Sample> samples{{0.125, 0.5f}, {0.375, 0.5f}, {0.5, 1.0f},
                                      {0.625, 0.5f}, {0.875, 0.5f}, {1.0, 0.0f}};
    for (const Sample& s : samples) {
        Run(s.time - Now());
        EXPECT_NEAR(a, s.value, 1e-6f) << "at " << s.time;
    }
}

TEST_F(TweenFixture, LoopsAddToTheDurationButNotTheDelay) {
    float x = 0.0f;
    TweenHandle tween = Linear(x, 0.5f).SetLoops(3).SetDelay(1.0f);
    // Three loops of 0.5 s give 1.5 s, without the 1 s delay. Passing false asks for the length of
    // a single loop.
    EXPECT_FLOAT_EQ(tween.Duration(), 1.5f);
    EXPECT_FLOAT_EQ(tween.Duration(false), 0.5f);
    SequenceHandle sequence = tweens.Sequence().AppendInterval(0.25f).SetLoops(4);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    // An endless tween reports infinity, so code that adds up durations has to expect it.
    EXPECT_TRUE(std::isinf(Linear(x, 0.5f).SetLoops(-1).Duration()));
}

}  // namespace
}  // namespace engine::tween::test
