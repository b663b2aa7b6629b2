#include "project/LoadingController.hpp"

#include "engine/core/World.hpp"
#include "tools/AppLifecycleController.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Corvane::Project {
namespace {

// The load routine runs on the lifecycle hub, which can outlive the controller that started it.
class LoadingControllerTest : public ::testing::Test {
  protected:
    LoadingControllerTest() {
        hub = &world.CreateGameObject("Hub").AddComponent<Tools::AppLifecycleController>();
        world.DontDestroyOnLoad(hub->GetGameObject());
        world.SetBuildOrder({{"Loading", nullptr, 1}, {"Game", nullptr, 6}});
        world.LoadSceneNow(0);
        loading = std::make_unique<LoadingController>();
        loading->Initialize(*hub);
        loading->onProgress.Add(&events, [this](float p) { events.push_back(p); });
    }
    // Steps until the load routine is running (the hub's late start comes a frame after start).
    void StepUntilLoading() {
        for (int i = 0; i < 5 && events.empty(); ++i) world.Step(0.02f);
        ASSERT_FALSE(events.empty()) << "the load never started";
    }

    engine::World world;
    Tools::AppLifecycleController* hub = nullptr;
    std::unique_ptr<LoadingController> loading;
    std::vector<float> events;
};

TEST_F(LoadingControllerTest, LoadsTheNextSceneWhileTheControllerLives) {
    StepUntilLoading();
    for (int i = 0; i < 20 && world.ActiveScene().BuildIndex() != 1; ++i) world.Step(0.02f);
    EXPECT_EQ(world.ActiveScene().BuildIndex(), 1);
    ASSERT_FALSE(events.empty());
    EXPECT_FLOAT_EQ(events.back(), 1.0f);
}

TEST_F(LoadingControllerTest, ARoutineSuspendedWhenItsControllerGoesEndsWithoutTouchingIt) {
    StepUntilLoading();
    ASSERT_EQ(world.RunningRoutineCount(), 1u) << "the load waits for its scene";
    const std::size_t seen = events.size();
    loading.reset();  // freed while its routine is suspended on the hub
    world.Step(0.02f);
    EXPECT_EQ(world.RunningRoutineCount(), 0u) << "the routine ended at its next step";
    EXPECT_EQ(events.size(), seen) << "no progress raised on the gone controller";
    for (int i = 0; i < 10; ++i) world.Step(0.02f);
    EXPECT_EQ(world.ActiveScene().BuildIndex(), 0) << "the held load is not let go by a gone controller";
}

}  // namespace
}  // namespace Corvane::Project
