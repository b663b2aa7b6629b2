// Sequence timelines: where each part lands, checked by sampling every frame.
#include "TweenFixture.hpp"

#include "engine/log/LogCapture.hpp"

#include <algorithm>
#include <functional>
#include <map>

namespace engine::tween::test {
namespace {

/// Builds the case's sequence with named linear 0 -> 1 tweens and named callbacks.
class Builder {
  public:
    // Keeps references only: the maps and the world have to outlive the builder and the tweens
    // made with it.
    Builder(TweenSystem& tweens, std::map<std::string, float>& values, std::map<std::string, double>& calls,
            const World& world)
        : tweens_(tweens), values_(values), calls_(calls), world_(world) {}

    TweenHandle Part(const std::string& name, float duration) {
        // operator[] creates the value as 0 on first use. The tween keeps its address, which holds
        // because std::map does not move its elements when others are added. Each name may be used
        // for one tween per case, or two would write to the same value.
        return tweens_.To(&values_[name], 1.0f, duration).SetEase(Ease::Linear);
    }
    TweenCallback Call(const std::string& name) {
        // Captures `this`, so the builder must still exist when the callback runs. Only the time
        // of the latest call is kept.
        return [this, name] { calls_[name] = world_.GetTime().time; };
    }
    TweenSystem& Tweens() { return tweens_; }

  private:
    TweenSystem& tweens_;
    std::map<std::string, float>& values_;
    std::map<std::string, double>& calls_;
    const World& world_;
};

// Start is in the time of the outermost sequence and is when the value begins to move, after
// delays, intervals and the offset of a nested sequence.
struct Placement {
    std::string name;
    double start;
    double duration;
};

struct TimingCase {
    // Becomes part of the test's name, so labels must be unique and consist of letters, digits and
    // underscores.
    const char* label;
    std::function<void(SequenceHandle&, Builder&)> build;
    std::vector<Placement> parts;                       // where each named tween runs
    std::vector<std::pair<std::string, double>> calls;  // when each named callback is due
    double total;
};

class SequenceTimingTest : public TweenFixture, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SequenceTimingTest, PartsRunWhereTheyWerePlaced) {
    const TimingCase& c = GetParam();
    std::map<std::string, float> values;
    std::map<std::string, double> calls;
    Builder builder(tweens, values, calls, world);
    SequenceHandle sequence = tweens.Sequence();
    // Building has to be finished before the first step, because a sequence takes no more parts
    // once it runs.
    c.build(sequence, builder);
    double completedAt = -1.0;
    sequence.OnComplete([&] { completedAt = Now(); });
    EXPECT_DOUBLE_EQ(sequence.Duration(), c.total);

    // Runs four frames beyond the end, so a value that still changes after its part is done would
    // be caught.
    while (Now() < c.total + 0.25) {
        world.Step(kFrame);
        for (const Placement& p : c.parts) {
            // The clamp gives 0 before the part starts and 1 after it ends, so each value is also
            // checked for holding still outside its own time. A part at 0.5 s lasting 0.25 s
            // should read 0.5 at 0.625 s.
            const double expected = std::clamp((Now() - p.start) / p.duration, 0.0, 1.0);
            ASSERT_NEAR(values[p.name], expected, 1e-6) << p.name << " at " << Now();
        }
    }
    // A callback due at time T runs in the first frame that reaches T.
    const auto frameReaching = [](double t) { return std::max(1.0, std::ceil(t / kFrame)) * kFrame; };
    for (const auto& [name, due] : c.calls) {
        // Checked before the lookup below, since operator[] would add a missing name with time 0
        // and hide that the callback never ran.
        ASSERT_TRUE(calls.contains(name)) << name << " never ran";
        // A callback due at 0.25 s is expected in frame 4, at 0.25 s. One due at 0 s would come
        // out as frame 0, which does not exist, so the minimum of one frame moves it to 0.0625 s.
        EXPECT_DOUBLE_EQ(calls[name], frameReaching(due)) << name;
    }
    EXPECT_DOUBLE_EQ(completedAt, frameReaching(c.total));
    EXPECT_FALSE(sequence.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Timelines, SequenceTimingTest,
    ::testing::Values(
        TimingCase{
            "Append",
            [](SequenceHandle& s, Builder& b) { s.Append(b.Part("a", 0.5f)).Append(b.Part("b", 0.25f)); },
            {{"a", 0.0, 0.5}, {"b", 0.5, 0.25}},
            {},
            0.75},
        TimingCase{"JoinStartsWithTheLastAppended",
                   [](SequenceHandle& s, Builder& b) {
                       // `c` starts together with `b` at 0.5 s and ends first, at 0.75 s. `d` is
                       // appended at the end of the whole timeline, 1.0 s, not behind the part
                       // added last.
                       s.Append(b.Part("a", 0.5f)).Append(b.Part("b", 0.5f)).Join(b.Part("c", 0.25f));
                       s.Append(b.Part("d", 0.25f));
                   },
                   {{"a", 0.0, 0.5}, {"b", 0.5, 0.5}, {"c", 0.5, 0.25}, {"d", 1.0, 0.25}},
                   {},
                   1.25},
        TimingCase{"JoinedLongerPartPushesTheEnd",
                   [](SequenceHandle& s, Builder& b) {
                       // The joined `b` lasts until 0.75 s, longer than the `a` it starts with,
                       // and so decides where `c` goes.
                       s.Append(b.Part("a", 0.25f)).Join(b.Part("b", 0.75f)).Append(b.Part("c", 0.25f));
                   },
                   {{"a", 0.0, 0.25}, {"b", 0.0, 0.75}, {"c", 0.75, 0.25}},
                   {},
                   1.0},
        TimingCase{
            "InsertOverlaps",
            [](SequenceHandle& s, Builder& b) {
                // Insert takes a time on the timeline, not an offset from the last part: `b` runs
                // from 0.25 to 0.75 s, and the next Append follows its end.
                s.Append(b.Part("a", 0.5f)).Insert(0.25f, b.Part("b", 0.5f)).Append(b.Part("c", 0.25f));
            },
            {{"a", 0.0, 0.5}, {"b", 0.25, 0.5}, {"c", 0.75, 0.25}},
            {},
            1.0},
        TimingCase{"InsertBeyondTheEndLeavesAGap",
                   [](SequenceHandle& s, Builder& b) { s.Insert(1.0f, b.Part("a", 0.25f)); },
                   {{"a", 1.0, 0.25}},
                   {},
                   1.25},
        TimingCase{"Intervals",
                   [](SequenceHandle& s, Builder& b) {
                       // Intervals count even with nothing behind them: 0.25 + 0.5 + 0.5 + 0.25 +
                       // 0.25 = 1.75 s.
                       s.AppendInterval(0.25f).Append(b.Part("a", 0.5f)).AppendInterval(0.5f);
                       s.Append(b.Part("b", 0.25f)).AppendInterval(0.25f);
                   },
                   {{"a", 0.25, 0.5}, {"b", 1.25, 0.25}},
                   {},
                   1.75},
        TimingCase{"PrependIntervalShiftsEverything",
                   [](SequenceHandle& s, Builder& b) {
                       // The interval moves `a` to 0.25 s, and a later Join must use that new
                       // start. Times given afterwards refer to the shifted timeline, so the
                       // callback at 0 runs before `a` moves.
                       s.Append(b.Part("a", 0.5f)).PrependInterval(0.25f).Join(b.Part("b", 0.25f));
                       s.InsertCallback(0.0f, b.Call("x"));
                   },
                   {{"a", 0.25, 0.5}, {"b", 0.25, 0.25}},
                   {{"x", 0.0}},
                   0.75},
        TimingCase{"DelayOfAPartCountsInItsPlace",
                   [](SequenceHandle& s, Builder& b) {
                       // The delay takes up room in the timeline: `a` moves from 0.25 to 0.75 s,
                       // and `b` follows only then.
                       s.Append(b.Part("a", 0.5f).SetDelay(0.25f)).Append(b.Part("b", 0.25f));
                   },
                   {{"a", 0.25, 0.5}, {"b", 0.75, 0.25}},
                   {},
                   1.0},
        TimingCase{
            "Callbacks",
            [](SequenceHandle& s, Builder& b) {
                s.AppendCallback(b.Call("first")).Append(b.Part("a", 0.5f)).AppendCallback(b.Call("end"));
                // "late" lies 0.25 s behind the last part and extends the total to 0.75 s,
                // although a callback itself takes no time.
                s.InsertCallback(0.25f, b.Call("middle")).InsertCallback(0.75f, b.Call("late"));
            },
            {{"a", 0.0, 0.5}},
            {{"first", 0.0}, {"middle", 0.25}, {"end", 0.5}, {"late", 0.75}},
            0.75},
        TimingCase{
            "Nested",
            [](SequenceHandle& s, Builder& b) {
                SequenceHandle inner = b.Tweens().Sequence();
                // The inner timeline lasts 0.25 + 0.125 + 0.25 = 0.625 s and is placed at 0.25 s.
                // Its `b` therefore starts at 0.25 + 0.375 = 0.625 s, and its end callback is due
                // at 0.875 s, where `d` begins.
                inner.Append(b.Part("a", 0.25f)).AppendInterval(0.125f).Append(b.Part("b", 0.25f));
                inner.AppendCallback(b.Call("innerEnd"));
                s.AppendInterval(0.25f).Append(inner).Join(b.Part("c", 0.5f)).Append(b.Part("d", 0.25f));
            },
            {{"a", 0.25, 0.25}, {"b", 0.625, 0.25}, {"c", 0.25, 0.5}, {"d", 0.875, 0.25}},
            {{"innerEnd", 0.875}},
            1.125},
        TimingCase{"NestedWithDelayAndPrepend",
                   [](SequenceHandle& s, Builder& b) {
                       SequenceHandle inner = b.Tweens().Sequence();
                       // Delay and prepended interval add up: the inner sequence is appended at
                       // 0.25 s, and `a` moves 0.125 + 0.125 s later, at 0.5 s.
                       inner.Append(b.Part("a", 0.25f)).PrependInterval(0.125f).SetDelay(0.125f);
                       s.Append(b.Part("b", 0.25f)).Append(inner);
                   },
                   {{"b", 0.0, 0.25}, {"a", 0.5, 0.25}},
                   {},
                   0.75}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.label); });

TEST_F(TweenFixture, EmptySequenceCompletesAtItsFirstUpdate) {
    bool done = false;
    SequenceHandle sequence = tweens.Sequence().OnComplete([&] { done = true; });
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_FALSE(done) << "not at creation";
    world.Step(kFrame);
    EXPECT_TRUE(done);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenFixture, DelayedCallRunsOnceAfterTheDelay) {
    int calls = 0;
    tweens.DelayedCall(0.25f, [&] { ++calls; });
    // Three frames, one short of the delay; the fourth reaches 0.25 s exactly.
    Run(0.1875);
    EXPECT_EQ(calls, 0);
    Run(0.0625);
    EXPECT_EQ(calls, 1);
    Run(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenFixture, ChainedPartsStartFromWhatTheirPredecessorLeft) {
    float x = 0.0f;
    tweens.Sequence()
        .Append(tweens.To(&x, 10.0f, 0.25f).SetEase(Ease::Linear))
        .Append(tweens.To(&x, 20.0f, 0.25f).SetEase(Ease::Linear));
    Run(0.375);
    EXPECT_FLOAT_EQ(x, 15.0f) << "the second part read 10 when it started, not 0 when it was made";
}

TEST_F(TweenFixture, NestedPartsCompleteInTimelineOrder) {
    float a = 0.0f, b = 0.0f;
    tweens.Sequence()
        .Append(Linear(a, 0.25f).OnComplete(Note("a")))
        .AppendCallback(Note("between"))
        .Append(Linear(b, 0.25f).OnComplete(Note("b")))
        .OnComplete(Note("sequence"));
    Run(1.0);
    // "a" and "between" are both due at 0.25 s; the part that ends there completes before the
    // callback appended behind it.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "between", "b", "sequence"}));
}

TEST_F(TweenFixture, ContentsAreFixedOnceTheSequenceRuns) {
    log::ScopedLogCapture capture;
    float a = 0.0f, b = 0.0f;
    SequenceHandle sequence = tweens.Sequence().Append(Linear(a, 0.5f));
    world.Step(kFrame);
    // After the first step, additions are refused with a warning, and the length stays at 0.5 s.
    sequence.Append(Linear(b, 0.5f)).AppendInterval(1.0f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "Append"));
}

TEST_F(TweenFixture, RefusedPartsKeepRunningOnTheirOwn) {
    log::ScopedLogCapture capture;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    TweenHandle running = Linear(a, 0.5f);
    world.Step(kFrame);
    TweenHandle endless = Linear(b, 0.5f).SetLoops(-1);
    TweenHandle shared = Linear(c, 0.5f);
    SequenceHandle first = tweens.Sequence().Append(shared);
    SequenceHandle second = tweens.Sequence();
    // Four refusals: the first tween has already moved, the second has no end to place anything
    // after, the third belongs to `first`, and a sequence cannot contain itself. Each logs an
    // error and leaves the timeline empty.
    second.Append(running).Append(endless).Append(shared).Append(second);
    EXPECT_EQ(capture.Count(log::Level::Error), 4u) << "running, endless, already in a sequence, itself";
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
    EXPECT_FLOAT_EQ(first.Duration(), 0.5f);
    Run(0.25);
    // `a` has run the early frame plus four more, 0.3125 / 0.5 = 0.625, while `b` was made after
    // that frame and has run 0.25 / 0.5 = 0.5. Being refused cost them no time.
    EXPECT_NEAR(a, 0.625f, 1e-6f);
    EXPECT_NEAR(b, 0.5f, 1e-6f);
}

}  // namespace
}  // namespace engine::tween::test
