/*
 * These tests cover which state the animator is in and when it leaves it. The first fixture uses
 * instant transitions, so after each step the state name shows exactly which transition fired;
 * conditions, triggers, Play and unknown names are tested on it. The second has a single
 * transition with both a condition and an exit time. Parameters are set between steps and acted on
 * during the next one, whereas Play changes the state at once.
 */
#include "AnimatorFixture.hpp"

#include "engine/animation/AnimatorParameterId.hpp"
#include "engine/log/LogCapture.hpp"

#include <utility>

namespace engine::test {
namespace {

// One short frame, small against every clip, so that loops of steps can be counted: 30 frames make
// 0.6 s, longer than the 0.5 s Take clip.
constexpr float kFrame = 0.02f;

/// Idle <-> Walk on "move", Walk <-> Run on "run", Run -> Idle when "move" drops; any state ->
/// Take on the trigger "take"; Take -> Idle when it has played; "Empty" has no clip.
class AnimatorTransitionTest : public AnimatorFixture {
  protected:
    // The clips start at x = 0, 10, 20 and 30, so the bone's position alone tells which one is
    // playing.
    void SetUp() override {
        AnimatorFixture::SetUp();
        // The elements of an initializer list are const, so the loop copies each clip and moves
        // that copy into the library.
        for (AnimationClip clip : {Slide("IdleClip", 0.0f, 1.0f, true), Slide("WalkClip", 10.0f, 1.0f, true),
                                   Slide("RunClip", 20.0f, 1.0f, true), Slide("TakeClip", 30.0f, 0.5f)})
            system_.Clips().Add(std::move(clip));
        AnimatorController c;
        c.name = "Character";
        c.parameters = {{"move", AnimatorParameterType::Bool, false},
                        {"run", AnimatorParameterType::Bool, false},
                        {"take", AnimatorParameterType::Trigger, false}};
        c.states = {{"Idle", "IdleClip", 1.0f},
                    {"Walk", "WalkClip", 1.0f},
                    {"Run", "RunClip", 1.0f},
                    {"Take", "TakeClip", 1.0f},
                    {"Empty", "", 1.0f}};
        // Builds a transition that depends on its conditions alone: no exit time and a duration of
        // 0, so it completes without a cross-fade.
        const auto when = [](const char* from, const char* to, std::vector<AnimatorCondition> conditions) {
            return AnimatorTransition{from, to, std::move(conditions), false, 1.0f, 0.0f, false};
        };
        // Take's way out is written in full because it is the opposite kind: no conditions,
        // leaving at exit time 1.0, the end of the clip.
        c.transitions = {when("AnyState", "Take", {{"take", true}}),   when("Idle", "Walk", {{"move", true}}),
                         when("Walk", "Idle", {{"move", false}}),      when("Walk", "Run", {{"run", true}}),
                         when("Run", "Idle", {{"move", false}}),       when("Run", "Walk", {{"run", false}}),
                         {"Take", "Idle", {}, true, 1.0f, 0.0f, false}};
        c.defaultState = "Idle";
        Use(c);
    }
};

struct BoolCase {
    bool move;
    bool run;
    const char* expected;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class AnimatorBoolTransitionTest : public AnimatorTransitionTest,
                                   public ::testing::WithParamInterface<BoolCase> {};

TEST_P(AnimatorBoolTransitionTest, BoolParametersLeadToTheirState) {
    animator_->SetBool("move", GetParam().move);
    animator_->SetBool("run", GetParam().run);
    // The longest route, Idle to Walk to Run, takes two steps; the remaining ones show that the
    // state reached is stable.
    for (int i = 0; i < 5; ++i) Step(kFrame);
    EXPECT_EQ(animator_->CurrentStateName(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorBoolTransitionTest,
                         ::testing::Values(BoolCase{false, false, "Idle"}, BoolCase{true, false, "Walk"},
                                           BoolCase{true, true, "Run"},
                                           BoolCase{false, true, "Idle"}));  // running needs moving

// Both conditions hold from the start, yet Run is reached only on the second step, as one step
// follows at most one transition.
TEST_F(AnimatorTransitionTest, FollowsOneTransitionPerStepAndBack) {
    animator_->SetBool(AnimatorParameterId("move"), true);
    animator_->SetBool(AnimatorParameterId("run"), true);
    Step(kFrame);
    EXPECT_EQ(animator_->CurrentStateName(), "Walk");
    Step(kFrame);
    EXPECT_EQ(animator_->CurrentStateName(), "Run");
    animator_->SetBool("move", false);
    Step(kFrame);
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
    // The step that enters a state does not also advance it, so the time is still 0 here.
    EXPECT_NEAR(animator_->NormalizedTime(), 0.0f, 1e-6f) << "a state entered starts from its beginning";
    EXPECT_TRUE(animator_->GetBool("run")) << "bools keep their value";
}

TEST_F(AnimatorTransitionTest, TriggerIsUsedUpByTheTransitionItFires) {
    animator_->SetTrigger("take");
    // GetBool also reads triggers, which is how the tests see whether one is still waiting.
    EXPECT_TRUE(animator_->GetBool("take"));
    Step(kFrame);
    EXPECT_EQ(animator_->CurrentStateName(), "Take");
    EXPECT_FALSE(animator_->GetBool("take"));
    for (int i = 0; i < 30; ++i) Step(kFrame);  // Take lasts 0.5 s, then goes back by its exit time
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTransitionTest, UnusedTriggerWaitsUntilSomethingUsesIt) {
    animator_->SetTrigger("take");
    Step(kFrame);
    ASSERT_EQ(animator_->CurrentStateName(), "Take");
    animator_->SetTrigger("take");  // already there: the any-state transition may not restart it
    Step(kFrame);
    EXPECT_EQ(animator_->CurrentStateName(), "Take");
    // The entering step left Take at 0 and this one added 0.02 s, which is 0.02 / 0.5 = 0.04 of
    // the clip. A restart would have put it back to 0.
    EXPECT_NEAR(animator_->NormalizedTime(), kFrame / 0.5f, 1e-4f) << "not restarted";
    EXPECT_TRUE(animator_->GetBool("take"));
    // Take needs about 24 more frames to reach its end, then passes through Idle and is entered
    // again by the waiting trigger. The few frames left are too short to finish it a second time.
    for (int i = 0; i < 30; ++i) Step(kFrame);
    EXPECT_EQ(animator_->CurrentStateName(), "Take") << "back in Idle, the waiting trigger fired again";
    EXPECT_FALSE(animator_->GetBool("take"));
}

TEST_F(AnimatorTransitionTest, ResetTriggerCancelsIt) {
    animator_->SetTrigger("take");
    animator_->ResetTrigger("take");
    for (int i = 0; i < 10; ++i) Step(kFrame);
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTransitionTest, PlayJumpsStraightToAStateAndEndsAnyCrossFade) {
    animator_->SetBool("move", true);
    // However long the step, it only enters Walk.
    Step(0.3f);
    ASSERT_EQ(animator_->CurrentStateName(), "Walk");
    // A fade of 1 s is still running after one frame, which gives Play something to interrupt.
    ASSERT_TRUE(animator_->CrossFade("Run", 1.0f));
    Step(kFrame);
    ASSERT_TRUE(animator_->IsInTransition());

    ASSERT_TRUE(animator_->Play("Empty"));
    // No step lies between Play and these checks: the state, the ended fade and the reset time are
    // visible immediately.
    EXPECT_EQ(animator_->CurrentStateName(), "Empty");
    EXPECT_FALSE(animator_->IsInTransition());
    EXPECT_EQ(animator_->NormalizedTime(), 0.0f);
    animator_->SetBool("move", false);
    Step(kFrame);
    EXPECT_FLOAT_EQ(BoneX(), -1.0f) << "a state without a clip puts the bones at rest";
    EXPECT_EQ(animator_->CurrentStateName(), "Empty") << "no transition leaves Empty";
}

TEST_F(AnimatorTransitionTest, PlayAtANormalizedTimeStartsPartWayIn) {
    // Without "move" set, the step would follow the transition from Walk to Idle and the position
    // would not be Walk's.
    animator_->SetBool("move", true);
    ASSERT_TRUE(animator_->Play("Walk", 0.5f));
    Step(kFrame);
    // Half of the 1 s clip is x = 10 + 0.5, and the step adds 0.02 because Play has already
    // entered the state.
    EXPECT_NEAR(BoneX(), 10.5f + kFrame, 1e-4f);
}

TEST_F(AnimatorTransitionTest, UnknownNamesAreRefusedWithOneWarningEach) {
    log::ScopedLogCapture capture;
    EXPECT_FALSE(animator_->Play("Sleep"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "'Rig': no state 'Sleep'"));
    for (int i = 0; i < 3; ++i) animator_->SetBool("jump", true);
    animator_->SetTrigger("move");
    EXPECT_FALSE(animator_->GetBool("jump"));
    EXPECT_FALSE(animator_->GetBool("move")) << "a bool is not set by SetTrigger";
    // The three warnings are one for the state "Sleep", one for "jump" despite three SetBool calls
    // and a GetBool, and one for using SetTrigger on a bool.
    EXPECT_EQ(capture.Count(log::Level::Warning), 3u);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "no parameter 'jump'"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "'move' is a bool; use SetBool"));
}

/// A looping state left by exit time 0.5 once "stop" is set.
class AnimatorExitTimeTest : public AnimatorFixture {
  protected:
    // The transition needs both "stop" and playback passing 0.5 of the clip. The clip lasts 1 s,
    // so seconds stepped and normalized time are the same number.
    void SetUp() override {
        AnimatorFixture::SetUp();
        system_.Clips().Add(Slide("Loop", 0.0f, 1.0f, true));
        AnimatorController c;
        c.parameters = {{"stop", AnimatorParameterType::Bool, false}};
        c.states = {{"Walk", "Loop", 1.0f}, {"Stop", "", 1.0f}};
        c.transitions = {{"Walk", "Stop", {{"stop", true}}, true, 0.5f, 0.0f, false}};
        Use(c);
    }
};

TEST_F(AnimatorExitTimeTest, LoopingStateLeavesOnlyAsPlaybackPassesTheExitTime) {
    Step(0.3f);
    animator_->SetBool("stop", true);
    Step(0.1f);  // 0.3 -> 0.4: not there yet
    EXPECT_EQ(animator_->CurrentStateName(), "Walk");
    // This step runs from 0.4 to 0.55 and so crosses the exit point with the condition already
    // set.
    Step(0.15f);  // passes 0.5
    EXPECT_EQ(animator_->CurrentStateName(), "Stop");
}

TEST_F(AnimatorExitTimeTest, ConditionMetAfterTheExitPointWaitsForTheNextLoop) {
    Step(0.3f);
    Step(0.3f);  // 0.6: past this loop's exit point
    animator_->SetBool("stop", true);
    // These steps end a loop and pass 1.0, but none crosses an exit point. Merely testing for a
    // time of at least 0.5 would have left at 0.8.
    for (int i = 0; i < 4; ++i) Step(0.2f);  // 0.8 ... 1.4
    EXPECT_EQ(animator_->CurrentStateName(), "Walk");
    // The exit point recurs in each loop, so the next one is at 1.5, and going from 1.4 to 1.6
    // crosses it.
    Step(0.2f);  // 1.6 passes 1.5
    EXPECT_EQ(animator_->CurrentStateName(), "Stop");
}

}  // namespace
}  // namespace engine::test
