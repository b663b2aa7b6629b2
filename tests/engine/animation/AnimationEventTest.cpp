#include "AnimatorFixture.hpp"

#include "engine/log/LogCapture.hpp"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;

/// "Beat" loops every second with events a (0), b (0.25), c (0.75); "Once" plays 1 s with
/// "start" at 0 and "finish" at its end; any state -> Once on the trigger "take".
class AnimationEventTest : public AnimatorFixture {
  protected:
    void SetUp() override {
        AnimatorFixture::SetUp();
        world_.GetTime().maximumDeltaTime = 10.0f;  // let single frames jump far
        system_.Clips().Add(
            ClipBuilder("Beat", 1.0f, true).Event(0.75f, "c").Event(0.0f, "a").Event(0.25f, "b").Build());
        system_.Clips().Add(
            ClipBuilder("Once", 1.0f, false).Event(1.0f, "finish").Event(0.0f, "start").Build());
        AnimatorController c;
        c.parameters = {{"take", AnimatorParameterType::Trigger, false}};
        c.states = {{"Beat", "Beat", 1.0f}, {"Once", "Once", 1.0f}};
        c.transitions = {{"AnyState", "Once", {{"take", true}}, false, 1.0f, 0.0f, false}};
        Use(c);
    }
};

TEST_F(AnimationEventTest, FireInTimeOrderOncePerPass) {
    Step(0.1f);
    EXPECT_EQ(events_->calls, (Calls{"a"})) << "an event at the very start fires on entering";
    Step(0.5f);
    EXPECT_EQ(events_->calls, (Calls{"a", "b"}));
    Step(0.0f);
    Step(0.45f);  // 0.6 -> 1.05: c, then the next loop's start
    EXPECT_EQ(events_->calls, (Calls{"a", "b", "c", "a"}));
    Step(0.1f);
    EXPECT_EQ(events_->calls, (Calls{"a", "b", "c", "a"})) << "nothing twice";
}

TEST_F(AnimationEventTest, LargeStepFiresEveryPassItJumpsOver) {
    Step(0.5f);  // a, b
    events_->calls.clear();
    Step(2.0f);  // 0.5 -> 2.5: c | a b c | a b
    EXPECT_EQ(events_->calls, (Calls{"c", "a", "b", "c", "a", "b"}));
}

TEST_F(AnimationEventTest, OneShotClipFiresItsFinishOnceEvenWhenOvershot) {
    animator_->Play("Once");
    Step(5.0f);
    EXPECT_EQ(events_->calls, (Calls{"start", "finish"}));
    Step(1.0f);
    EXPECT_EQ(events_->calls, (Calls{"start", "finish"}));
    EXPECT_GT(animator_->NormalizedTime(), 5.0f) << "normalized time runs on past the end";
}

TEST_F(AnimationEventTest, OnlyActiveReceiversOnTheObjectGetEvents) {
    auto& second = rig_->AddComponent<EventLog>();
    auto& off = rig_->AddComponent<EventLog>();
    off.SetEnabled(false);
    auto& child = world_.CreateGameObject("Child", &rig_->GetTransform()).AddComponent<EventLog>();
    Step(0.1f);
    EXPECT_EQ(events_->calls, (Calls{"a"}));
    EXPECT_EQ(second.calls, (Calls{"a"}));
    EXPECT_TRUE(off.calls.empty());
    EXPECT_TRUE(child.calls.empty()) << "receivers live on the animator's own object";
}

/// Answers "finish" by jumping back to "Beat", as an item does that hides itself when done.
class Rewinder final : public Component, public IAnimationEventReceiver {
  public:
    void OnAnimationEvent(const AnimationEvent& event) override {
        if (event.function == "finish") GetComponent<Animator>()->Play("Beat");
    }
};

TEST_F(AnimationEventTest, ReceiverMayChangeTheStateWhileEventsAreDelivered) {
    rig_->AddComponent<Rewinder>();
    animator_->SetTrigger("take");
    Step(0.1f);  // into Once
    Step(1.0f);  // start, finish -> Beat
    EXPECT_EQ(animator_->CurrentStateName(), "Beat");
    Step(0.1f);
    EXPECT_EQ(events_->calls, (Calls{"a", "start", "finish", "a"}));
}

TEST_F(AnimationEventTest, EventsWithoutAReceiverAreReportedOnce) {
    events_->SetEnabled(false);
    log::ScopedLogCapture capture;
    Step(0.5f);
    Step(0.6f);
    EXPECT_EQ(capture.Count(log::Level::Warning), 1u);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "'Rig': nothing on the object receives event 'a'"));
}

}  // namespace
}  // namespace engine::test
