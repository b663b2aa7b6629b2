/*
 * Checks how long routines live when they are started through the controller, which keeps one list
 * for the scene and one for the whole run. Endless and one-frame coroutines are started on either
 * list, the world is stepped or a scene loaded, and the lists and handles are then compared. A
 * scene must be loaded before the controller is fetched, which the fixture does.
 */
#include "tools/RoutinesController.hpp"

#include "engine/core/World.hpp"

#include <gtest/gtest.h>

namespace Corvane::Tools {
namespace {

// Never ends by itself, so a handle to it stops running only when something stops it. The first
// step is taken on starting, before any frame.
engine::Routine Count(int& steps) {
    for (;;) {
        ++steps;
        co_await engine::WaitNextFrame{};
    }
}

class RoutinesControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Two scenes, so that a test can load a second one by index.
        world.SetBuildOrder({{"A", {}}, {"B", {}}});
        world.LoadSceneNow(0);
        runner = RoutinesController::Instance();
    }
    engine::World world;
    RoutinesController* runner = nullptr;
    int sceneSteps = 0;
    int globalSteps = 0;
};

TEST_F(RoutinesControllerTest, SingleLoadStopsSceneRoutinesAndKeepsGlobalOnes) {
    auto scene = runner->StartSceneRoutine(Count(sceneSteps));
    auto global = runner->StartGlobalRoutine(Count(globalSteps));
    world.LoadSceneNow(1, engine::LoadSceneMode::Additive);
    world.Step(0.016f);
    EXPECT_TRUE(scene.IsRunning()) << "an additive load keeps scene routines";
    world.LoadSceneNow(1, engine::LoadSceneMode::Single);
    EXPECT_FALSE(scene.IsRunning());
    EXPECT_TRUE(runner->SceneRoutines().empty());
    EXPECT_TRUE(global.IsRunning());
    EXPECT_EQ(runner->GlobalRoutines().size(), 1u);
    world.Step(0.016f);
    // One step on starting and one for each of the two frames, the second of them after the scene
    // change.
    EXPECT_EQ(globalSteps, 3);
}

TEST_F(RoutinesControllerTest, StoppingTheSameHandleTwiceIsTrueThenFalse) {
    auto handle = runner->StartSceneRoutine(Count(sceneSteps));
    EXPECT_TRUE(runner->StopSceneRoutine(handle));
    EXPECT_FALSE(runner->StopSceneRoutine(handle));
    EXPECT_FALSE(runner->StopGlobalRoutine(runner->StartSceneRoutine(Count(sceneSteps)))) << "wrong list";
}

engine::Routine OneFrame() {
    co_await engine::WaitNextFrame{};
}

TEST_F(RoutinesControllerTest, EndedRoutinesLeaveNoHandleBehind) {
    auto atOnce = runner->StartGlobalRoutine([]() -> engine::Routine { co_return; }());
    EXPECT_FALSE(atOnce.IsRunning());
    EXPECT_TRUE(runner->GlobalRoutines().empty()) << "a routine over in its first step is not listed";
    EXPECT_FALSE(runner->StopGlobalRoutine(atOnce));

    engine::RoutineHandle last;
    // Repeated so that entries left behind by ended routines would pile up and show.
    for (int i = 0; i < 1000; ++i) {
        runner->StartSceneRoutine(OneFrame());
        last = runner->StartGlobalRoutine(OneFrame());
        world.Step(0.016f);
    }
    EXPECT_TRUE(runner->SceneRoutines().empty());
    EXPECT_TRUE(runner->GlobalRoutines().empty());
    EXPECT_FALSE(runner->StopGlobalRoutine(last)) << "an ended routine is no longer listed";

    auto running = runner->StartSceneRoutine(Count(sceneSteps));
    // One routine ends in the coming frame while the other goes on, so the clean-up has to pick
    // the right entry.
    runner->StartSceneRoutine(OneFrame());
    world.Step(0.016f);
    ASSERT_EQ(runner->SceneRoutines().size(), 1u);
    EXPECT_TRUE(runner->SceneRoutines().front() == running) << "running routines stay listed";
}

}  // namespace
}  // namespace Corvane::Tools
