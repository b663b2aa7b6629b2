// How tweens end: killing, completing, handles of ended tweens, targets and links.
#include "TweenFixture.hpp"

#include "engine/core/Transform.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/tween/TransformTweens.hpp"

#include <memory>

namespace engine::tween::test {
namespace {

class LifetimeTest : public TweenFixture {
  protected:
    /// A 0 -> 1 linear tween of x over 1 s that notes its completion and its end, run 0.25 s.
    TweenHandle Halfway() {
        // Both callbacks write to the same journal, so its content tells a completed tween from a
        // killed one, and its order shows which came first.
        TweenHandle t = Linear(x, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
        Run(0.25);
        return t;
    }
    float x = 0.0f;
};

TEST_F(LifetimeTest, KillLeavesTheValueAndSkipsCompletion) {
    TweenHandle t = Halfway();
    EXPECT_TRUE(t.Kill());
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FALSE(t.IsActive());
    Run(1.0);
    EXPECT_FLOAT_EQ(x, 0.25f) << "a killed tween no longer moves";
    EXPECT_EQ(journal, std::vector<std::string>{"kill"});
}

TEST_F(LifetimeTest, KillWithCompleteJumpsToTheEnd) {
    TweenHandle t = Halfway();
    // Kill(true) completes the tween before ending it, hence "complete" ahead of "kill". The run
    // afterwards proves that neither callback comes a second time.
    EXPECT_TRUE(t.Kill(true));
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FALSE(t.IsActive());
    Run(1.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(LifetimeTest, EndedHandlesAreInactiveAndSafeToUse) {
    TweenHandle finished = Linear(x, 0.25f).OnComplete(Note("complete"));
    Run(0.5);
    TweenHandle killed = Linear(x, 1.0f);
    killed.Kill();
    // Covers three ways for a handle to have no tween: it finished by itself, it was killed, or
    // the handle never had one. Each call reports failure through its return value, so callers
    // need not check IsActive first.
    for (const TweenHandle& h : {finished, killed, TweenHandle{}}) {
        EXPECT_FALSE(h.IsActive());
        EXPECT_FALSE(h.IsPlaying());
        EXPECT_FALSE(h.Kill());
        EXPECT_FALSE(h.Kill(true));
        EXPECT_FALSE(h.Complete());
        EXPECT_FALSE(h.Pause());
        EXPECT_FALSE(h.Play());
        EXPECT_EQ(h.Duration(), 0.0f);
    }
    TweenHandle settings = finished;
    // Setters on an ended handle can still be chained but have no effect: the tween does not start
    // again for its three loops, and "again" never reaches the journal.
    settings.SetDelay(1.0f).SetLoops(3).OnComplete(Note("again"));
    Run(1.0);
    EXPECT_EQ(journal, std::vector<std::string>{"complete"});
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(LifetimeTest, AReusedSlotIsNotControlledByAnOldHandle) {
    TweenHandle old = Linear(x, 1.0f);
    old.Kill();
    world.Step(kFrame);  // the slot is free again
    float y = 0.0f;
    TweenHandle fresh = Linear(y, 1.0f);
    // If the new tween has taken over the slot, a handle that knew only the slot would kill
    // `fresh` here. The handle must therefore tell successive users of one slot apart.
    EXPECT_FALSE(old.Kill());
    EXPECT_FALSE(old == fresh);
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(LifetimeTest, HandlesOutliveTheSystem) {
    TweenHandle t;
    {
        // The inner scope destroys the world and its tween system while the tween is one frame
        // into its run and `t` still refers to it. The calls below must cope without reaching into
        // the destroyed system.
        World other;
        auto& otherTweens = other.AddSystem<TweenSystem>();
        t = otherTweens.To(&x, 1.0f, 1.0f).OnKill(Note("kill"));
        other.Step(kFrame);
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.Kill());
    EXPECT_TRUE(journal.empty()) << "a system going away ends its tweens silently";
}

TEST_F(LifetimeTest, InsideItsOwnCompletionATweenReadsAsEnded) {
    TweenHandle t;
    // Both flags start as the opposite of what is expected, so the test also fails if the callback
    // never runs.
    bool activeInside = true, killedInside = true;
    // The lambda captures `t` by reference because the handle is assigned only after the whole
    // chain has returned. That is early enough, as completion waits for an update.
    t = Linear(x, 0.25f).OnComplete([&] {
        activeInside = t.IsActive();
        killedInside = t.Kill();
    });
    Run(0.5);
    EXPECT_FALSE(activeInside);
    EXPECT_FALSE(killedInside);
}

TEST_F(LifetimeTest, CompletingASequencePlaysOutItsTimeline) {
    float a = 0.0f, b = 0.0f;
    SequenceHandle s = tweens.Sequence()
                           .Append(Linear(a, 0.5f).OnComplete(Note("a")))
                           .AppendCallback(Note("middle"))
                           .Append(Linear(b, 0.5f).OnComplete(Note("b")))
                           .OnComplete(Note("sequence"));
    Run(0.25);
    // No frame follows before the checks, so Complete itself has to run the second half of `a`,
    // the callback at 0.5 s and all of `b`, in that order, before the sequence reports its own
    // completion.
    EXPECT_TRUE(s.Complete());
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "middle", "b", "sequence"}));
}

TEST_F(LifetimeTest, CompletingAnEndlessLoopStopsAtTheEndOfTheCurrentLoop) {
    TweenHandle restart = Linear(x, 0.5f).SetLoops(-1);
    float y = 0.0f;
    TweenHandle yoyo = Linear(y, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // With loops of 0.5 s, 0.75 s is halfway through the second one. Complete finishes just that
    // loop, since an endless tween has no final one: Restart ends at 1, while Yoyo is on its way
    // back and ends at 0.
    Run(0.75);
    restart.Complete();
    yoyo.Complete();
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f) << "the second loop runs back to the start";
}

TEST_F(LifetimeTest, CompletingBeforeTheFirstUpdateReadsTheStartThen) {
    x = 3.0f;
    TweenHandle t =
        tweens.To(&x, 10.0f, 1.0f).SetDelay(5.0f).OnStart(Note("start")).OnComplete(Note("complete"));
    // No frame has run and the 5 s delay is still pending. Complete skips the delay but not the
    // start: OnStart runs first, then the value jumps to its end and OnComplete follows.
    t.Complete();
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(LifetimeTest, NestedTweensAreControlledThroughTheirSequence) {
    log::ScopedLogCapture capture;
    TweenHandle part = Linear(x, 1.0f);
    SequenceHandle s = tweens.Sequence().Append(part);
    // Once appended, a part refuses direct control: the calls return false, log a warning and
    // change nothing, so it still reaches 0.25 after a quarter second.
    EXPECT_FALSE(part.Kill());
    EXPECT_FALSE(part.Pause());
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "controlled through its sequence"));
    EXPECT_TRUE(part.IsActive());
    Run(0.25);
    EXPECT_FLOAT_EQ(x, 0.25f);
    s.Kill();
    EXPECT_FALSE(part.IsActive()) << "the part ends with its sequence";
}

TEST_F(LifetimeTest, KillTargetEndsEveryTweenOfTheTarget) {
    float y = 0.0f, z = 0.0f;
    TweenHandle x1 = Linear(x, 1.0f);
    // A tween made from a getter and a setter has no value address to serve as its target, so
    // KillTarget finds it only through SetTarget.
    TweenHandle x2 = tweens.To([&] { return x; }, [&](float v) { x = v; }, 2.0f, 1.0f).SetTarget(&x);
    TweenHandle other = Linear(y, 1.0f);
    SequenceHandle holder = tweens.Sequence().Append(Linear(z, 1.0f).SetTarget(&x));
    // The three are x1, x2 and the sequence together with its part, counted once. The part would
    // normally target z; its SetTarget call replaces that.
    EXPECT_EQ(tweens.KillTarget(&x), 3) << "pointer tweens target their value; a sequence goes with its part";
    EXPECT_FALSE(x1.IsActive());
    EXPECT_FALSE(x2.IsActive());
    EXPECT_FALSE(holder.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(tweens.KillTarget(&x), 0);
}

TEST_F(LifetimeTest, KillIdAndKillAll) {
    float y = 0.0f;
    TweenHandle a = Linear(x, 1.0f).SetId(7);
    TweenHandle b = Linear(y, 1.0f).SetId(8);
    // The second argument completes the tween first, which is why x reads 1 although no frame has
    // run.
    EXPECT_EQ(tweens.KillId(7, true), 1);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_TRUE(b.IsActive());
    // The returned handle is dropped, yet the empty sequence stays active: handles do not own what
    // they refer to. With `b` that makes two.
    tweens.Sequence();
    EXPECT_EQ(tweens.ActiveCount(), 2u);
    EXPECT_EQ(tweens.KillAll(), 2);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

/// A component with a tweened field, so that a tween can outlive it.
class Fader : public Component {
  public:
    float alpha = 0.0f;
};

TEST_F(LifetimeTest, LinkedTweenEndsWhenItsObjectIsDestroyed) {
    GameObject& object = world.CreateGameObject("Fader");
    Fader& fader = object.AddComponent<Fader>();
    Fader* raw = &fader;
    // The lambdas hold a raw pointer into the component, so only the link keeps them from running
    // after it is gone. This tween links to the component, the part further down to the object;
    // both links must notice the destruction.
    TweenHandle t = tweens.To([raw] { return raw->alpha; }, [raw](float a) { raw->alpha = a; }, 1.0f, 1.0f)
                        .SetLink(fader)
                        .OnComplete(Note("complete"))
                        .OnKill(Note("kill"));
    float y = 0.0f;
    SequenceHandle s =
        tweens.Sequence()
            .Append(Linear(y, 1.0f))
            .Append(tweens.To([raw] { return raw->alpha; }, [raw](float a) { raw->alpha = a; }, 1.0f, 1.0f)
                        .SetLink(object));
    // After 0.25 s the sequence is still in its first part, so the linked part has not begun. Its
    // link counts all the same.
    Run(0.25);
    world.Destroy(object);
    Run(0.5);  // the setters would write into freed memory (caught by the address sanitizer)
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive()) << "a link inside a sequence ends the whole sequence";
    // Ending through a link works like a plain Kill: OnKill runs, OnComplete does not.
    EXPECT_EQ(journal, std::vector<std::string>{"kill"});
}

TEST_F(LifetimeTest, TransformTweensAreLinkedToTheirTransform) {
    GameObject& object = world.CreateGameObject("Mover");
    Transform& transform = object.GetTransform();
    TweenHandle move = TweenLocalPosition(tweens, transform, {4.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    TweenHandle scale = TweenLocalScale(tweens, transform, {3.0f, 3.0f, 3.0f}, 1.0f).SetEase(Ease::Linear);
    // A quarter of the way, position x is 4 * 0.25 = 1, and scale goes from 1 towards 3, giving 1
    // + 2 * 0.25 = 1.5. These numbers need the linear ease set above.
    Run(0.25);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(transform.LocalScale().y, 1.5f);
    // Nothing here called SetTarget or SetLink: the transform helpers set both, which this count
    // and the destruction below rely on.
    EXPECT_EQ(tweens.KillTarget(&transform), 2);
    TweenHandle world3 = TweenPosition(tweens, transform, {0.0f, 8.0f, 0.0f}, 1.0f);
    world.DestroyImmediate(object);
    Run(0.25);
    EXPECT_FALSE(world3.IsActive());
}

}  // namespace
}  // namespace engine::tween::test
