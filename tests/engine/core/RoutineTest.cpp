#include "Recorder.hpp"

#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine::test {
namespace {

// Never finishes by itself, so the count shows exactly how often it was resumed. The referenced
// int must outlive the routine.
Routine Counter(int& steps) {
    for (;;) {
        ++steps;
        co_await WaitNextFrame{};
    }
}

Routine AfterSeconds(float seconds, bool& done) {
    co_await WaitSeconds{seconds};
    done = true;
}

Routine Child(Journal& j) {
    j.push_back("child 1");
    co_await WaitNextFrame{};
    j.push_back("child 2");
}

Routine Parent(Journal& j) {
    j.push_back("parent 1");
    co_await Child(j);
    j.push_back("parent 2");
}

class RoutineTest : public ::testing::Test {
  protected:
    Journal journal;  // outlives the world, which reports into it while it shuts down
    World world;
    // Initialised in declaration order: the object needs the world, and the recorder needs both
    // the object and the journal.
    GameObject& go = world.CreateGameObject("Owner");
    Recorder& owner = go.AddComponent<Recorder>(journal);
};

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOncePerFrame) {
    int steps = 0;
    RoutineHandle h = owner.StartRoutine(Counter(steps));
    EXPECT_EQ(steps, 1);
    world.Step(0.016f);
    world.Step(0.016f);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(h.IsRunning());
    EXPECT_TRUE(owner.StopRoutine(h));
    EXPECT_FALSE(owner.StopRoutine(h)) << "stopping twice reports false";
    world.Step(0.016f);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, RoutineStartedDuringFrameWaitsForNextFrame) {
    world.Step(0.016f);
    int steps = 0;
    owner.StartRoutine(Counter(steps));
    world.Step(0.016f);
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, SecondsFollowGameTimeAndHoldAtTimeScaleZero) {
    bool done = false;
    owner.StartRoutine(AfterSeconds(0.5f, done));
    // Four frames give 0.4 of the 0.5 seconds, the twenty at scale 0 add nothing, and one more at
    // scale 1 completes the wait.
    for (int i = 0; i < 4; ++i) world.Step(0.1f);
    EXPECT_FALSE(done);
    world.GetTime().timeScale = 0.0f;
    for (int i = 0; i < 20; ++i) world.Step(0.1f);
    EXPECT_FALSE(done) << "a game-time wait holds while time is stopped";
    world.GetTime().timeScale = 1.0f;
    world.Step(0.1f);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, WaitUntilChecksFromNextFrame) {
    bool flag = true;
    bool done = false;
    // The lambda captures nothing and takes its state as parameters, because parameters are kept
    // in the coroutine frame while captures would die with the temporary lambda at the end of this
    // statement.
    owner.StartRoutine([](bool& f, bool& d) -> Routine {
        co_await WaitUntil{[&f] { return f; }};
        d = true;
    }(flag, done));
    // The flag was true from the start, yet the condition is first tested in the next frame.
    EXPECT_FALSE(done);
    world.Step(0.016f);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndParentContinues) {
    Journal steps;
    owner.StartRoutine(Parent(steps));
    EXPECT_EQ(steps, (Journal{"parent 1", "child 1"}));
    // One frame finishes the child and carries on into the parent, with no extra frame lost on the
    // return.
    world.Step(0.016f);
    EXPECT_EQ(steps, (Journal{"parent 1", "child 1", "child 2", "parent 2"}));
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutines) {
    int steps = 0;
    RoutineHandle h = owner.StartRoutine(Counter(steps));
    go.SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    go.SetActive(true);
    world.Step(0.016f);
    EXPECT_EQ(steps, 1) << "re-activation does not revive routines";
    RoutineHandle second = owner.StartRoutine(Counter(steps));
    world.Destroy(go);
    world.Step(0.016f);
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsRoutines) {
    int steps = 0;
    RoutineHandle h = owner.StartRoutine(Counter(steps));
    // Unlike SetActive(false) on the object, this leaves the routine running: one step at the
    // start and one in the frame make 2.
    owner.SetEnabled(false);
    world.Step(0.016f);
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    go.SetActive(false);
    int steps = 0;
    RoutineHandle h = owner.StartRoutine(Counter(steps));
    EXPECT_FALSE(h.IsRunning());
    // Not even the first step ran: calling Counter only creates the coroutine, and StartRoutine
    // refused to run it.
    EXPECT_EQ(steps, 0);
}

TEST_F(RoutineTest, RoutineMayStopItself) {
    RoutineHandle self;
    int steps = 0;
    // The routine sees the handle by reference, as it is assigned only after StartRoutine returns.
    // The wait ahead of the first use makes sure that it is filled by then.
    self = owner.StartRoutine([](RoutineHandle& me, Recorder& r, int& s) -> Routine {
        for (;;) {
            co_await WaitNextFrame{};
            if (++s == 2) r.StopRoutine(me);
        }
    }(self, owner, steps));
    for (int i = 0; i < 5; ++i) world.Step(0.016f);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, ThrowingRoutineIsStoppedAndLogged) {
    log::ScopedLogCapture capture;
    RoutineHandle h = owner.StartRoutine([]() -> Routine {
        co_await WaitNextFrame{};
        throw std::runtime_error("boom");
    }());
    world.Step(0.016f);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "a routine threw and was stopped: boom"));
}

}  // namespace
}  // namespace engine::test
