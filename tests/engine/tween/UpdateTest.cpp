// The per-frame update: clocks, delays, pausing, callback order and changes made by callbacks.
#include "TweenFixture.hpp"

namespace engine::tween::test {
namespace {

TEST_F(TweenFixture, TimeScaleZeroHoldsGameTimeTweensButNotUnscaledOnes) {
    float scaled = 0.0f, unscaled = 0.0f, delayed = 0.0f;
    Linear(scaled, 1.0f);
    Linear(unscaled, 1.0f).SetUnscaledTime();
    Linear(delayed, 1.0f).SetDelay(0.25f);
    Run(0.25);
    world.GetTime().timeScale = 0.0f;
    Run(0.5);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
    EXPECT_FLOAT_EQ(delayed, 0.0f) << "a waiting tween waits as long as the clock stands";
    // At double speed 0.125 s of real time is 0.25 s of game time, which the scaled tween and the
    // delayed one both gain. The unscaled tween gains just the 0.125 s.
    world.GetTime().timeScale = 2.0f;
    Run(0.125);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.875f);
    EXPECT_FLOAT_EQ(delayed, 0.25f);
}

TEST_F(TweenFixture, OwnTimeScaleSpeedsUpOneTween) {
    float x = 0.0f;
    TweenHandle t = Linear(x, 1.0f).SetTimeScale(4.0f);
    // The tween's own scale multiplies its time: 0.125 s * 4 is half of its 1 s, so it ends after
    // 0.25 s.
    Run(0.125);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Run(0.125);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenFixture, TheFirstUpdateCountsTheWholeFrame) {
    float x = 0.0f;
    Linear(x, 1.0f);
    EXPECT_FLOAT_EQ(x, 0.0f) << "nothing moves at creation";
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(TweenFixture, ZeroLengthTweenCompletesAtItsFirstUpdate) {
    float x = 0.0f;
    TweenHandle t = tweens.To(&x, 5.0f, 0.0f).OnComplete(Note("done"));
    EXPECT_TRUE(t.IsActive());
    EXPECT_FLOAT_EQ(x, 0.0f);
    // With no duration there is nothing to interpolate: the value jumps to its end in the first
    // update, and the tween still completes in the normal way.
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"done"});
}

TEST_F(TweenFixture, DelayPostponesTheStartAndTheReadOfTheStartValue) {
    float x = 0.0f;
    Linear(x, 1.0f).SetDelay(0.5f).OnStart(Note("start"));
    Run(0.25);
    x = 0.5f;  // changed while the tween waits: it starts from here
    // The delay ends here and the start is read as 0.5. Half a second later the tween is midway
    // from 0.5 to 1, at 0.75; with a start read at creation it would be at 0.5.
    Run(0.25);
    EXPECT_EQ(journal, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(x, 0.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(TweenFixture, PauseHoldsAndPlayResumes) {
    float x = 0.0f;
    TweenHandle t = Linear(x, 1.0f);
    Run(0.25);
    EXPECT_TRUE(t.Pause());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    Run(1.0);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_TRUE(t.Play());
    EXPECT_TRUE(t.IsPlaying());
    Run(0.25);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // Elapsed counts only the time played, 0.25 + 0.25 s, and leaves out the second spent paused.
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(TweenFixture, CompletionsRunInTheOrderTheTweensEndedWithinTheFrame) {
    float v = 0.0f;
    tweens.To(&v, 1.0f, 0.3f).OnComplete(Note("0.3"));
    tweens.To(&v, 1.0f, 0.1f).OnComplete(Note("0.1"));
    tweens.To(&v, 1.0f, 0.2f).OnComplete(Note("0.2 first"));
    tweens.To(&v, 1.0f, 0.2f).OnComplete(Note("0.2 second"));
    // Tweens on different clocks are ordered by how far into the frame they ended: this one after
    // 0.1 / 0.4 = 0.25 of it, the game-time 0.1 after 0.1 / 0.32 = 0.3125. Comparing the bare
    // seconds would make them tie.
    tweens.To(&v, 1.0f, 0.1f).SetUnscaledTime().OnComplete(Note("real 0.1"));  // 0.1 of 0.4 real seconds
    world.GetTime().timeScale = 0.8f;  // a frame of 0.4 real seconds is 0.32 s of game time
    world.GetTime().maximumDeltaTime = 1.0f;
    world.Step(0.4f);
    // All five end in one step, so neither creation order nor separate frames explain this result.
    // Only the two tweens of 0.2 s tie, and they keep the order in which they were made.
    EXPECT_EQ(journal, (std::vector<std::string>{"real 0.1", "0.1", "0.2 first", "0.2 second", "0.3"}));
}

TEST_F(TweenFixture, TweensMadeByCallbacksStartMovingNextFrame) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    TweenHandle fromUpdate, fromComplete;
    Linear(a, 0.125f)
        .OnUpdate([&] {
            // OnUpdate runs in both frames; the condition keeps the second call from making
            // another tween.
            if (!fromUpdate.IsActive() && b == 0.0f) fromUpdate = Linear(b, 1.0f);
        })
        .OnComplete([&] { fromComplete = Linear(c, 1.0f).OnComplete(Note("c")); });
    world.Step(kFrame);
    EXPECT_TRUE(fromUpdate.IsActive());
    EXPECT_FLOAT_EQ(b, 0.0f) << "made during this update: waits for the next";
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(b, 0.0625f);
    EXPECT_TRUE(fromComplete.IsActive());
    EXPECT_FLOAT_EQ(c, 0.0f);
    // Exactly the 16 frames that `c` needs when its first movement comes in the frame after its
    // creation.
    Run(1.0);
    EXPECT_EQ(journal, std::vector<std::string>{"c"});
}

TEST_F(TweenFixture, CallbacksMayKillOtherTweensAndThemselves) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    TweenHandle later = Linear(b, 1.0f).OnKill(Note("later killed"));
    TweenHandle self;
    // `self` is captured by reference and assigned before any update runs, so the callback finds
    // the right tween.
    self = Linear(c, 1.0f).OnUpdate([&] { self.Kill(); }).OnKill(Note("self killed"));
    Linear(a, 1.0f).OnUpdate([&] { later.Kill(); });  // made after `later`, runs after it
    TweenHandle rival = Linear(d, 0.125f).OnComplete(Note("rival"));
    // Completions run in the order of their end times, so this one, at 0.0625 s, kills `rival`
    // after it reached its end at 0.125 s but before its completion was reported. "rival" is
    // therefore missing from the journal.
    Linear(d, 0.0625f).OnComplete([&] { rival.Kill(); });  // ends first, within the same frame
    world.GetTime().maximumDeltaTime = 1.0f;
    world.Step(0.125f);
    EXPECT_FLOAT_EQ(b, 0.125f) << "killed after it had moved this frame";
    EXPECT_FLOAT_EQ(c, 0.125f);
    // The order follows the updates that did the killing: the tween of `c` was made before that of
    // `a`, so it ends itself before `later` is killed.
    EXPECT_EQ(journal, (std::vector<std::string>{"self killed", "later killed"}));
    Run(1.0);
    EXPECT_FLOAT_EQ(b, 0.125f);
    EXPECT_FLOAT_EQ(c, 0.125f);
    EXPECT_FALSE(rival.IsActive());
}

TEST_F(TweenFixture, KilledBeforeItsTurnATweenDoesNotMove) {
    float a = 0.0f, b = 0.0f;
    TweenHandle victim;
    // Made before its victim, so it updates first. In the previous test the killer came last and
    // the other tween had already moved.
    Linear(a, 1.0f).OnUpdate([&] { victim.Kill(); });
    victim = Linear(b, 1.0f);
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(b, 0.0f);
}

TEST_F(TweenFixture, SequenceCallbackMayEndItsOwnSequence) {
    float a = 0.0f, b = 0.0f;
    SequenceHandle s;
    s = tweens.Sequence()
            .Append(Linear(a, 0.25f))
            .AppendCallback([&] { s.Kill(); })
            .Append(Linear(b, 0.25f).OnStart(Note("b started")))
            .OnKill(Note("killed"));
    Run(1.0);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"killed"});

    SequenceHandle c;
    c = tweens.Sequence()
            .Append(Linear(a, 0.25f))
            .InsertCallback(0.2f, [&] { c.Complete(); })
            .InsertCallback(0.22f, Note("same frame"))
            .Append(Linear(b, 0.25f))
            .OnComplete(Note("completed"));
    Run(0.25);
    EXPECT_FLOAT_EQ(b, 1.0f) << "completed from inside: plays out once the current step is done";
    EXPECT_EQ(journal, (std::vector<std::string>{"killed", "same frame", "completed"}));
}

TEST_F(TweenFixture, FrameTimesThatDoNotAddUpExactlyStillEndOnTheExpectedFrame) {
    float x = 0.0f;
    TweenHandle t = tweens.To(&x, 1.0f, 0.3f);
    // The end needs a small tolerance; with a strict comparison the tween would stay active for a
    // fourth step.
    for (int i = 0; i < 3; ++i) world.Step(0.1f);  // 3 x 0.1f falls short of 0.3f by a few nanoseconds
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(x, 1.0f);
}

}  // namespace
}  // namespace engine::tween::test
