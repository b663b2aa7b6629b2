#include "Recorder.hpp"

#include "engine/core/World.hpp"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

struct FixedCase {
    float frameTime;
    int frames;
    int expectedSteps;
};

class FixedStepTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedStepTest, StepsFollowAccumulatedFrameTime) {
    Journal journal;  // outlives the world, which reports into it while it shuts down
    World world;
    auto& r = world.CreateGameObject("A").AddComponent<Recorder>(journal);
    r.recordFrames_ = false;
    world.Step(0.0f);  // OnStart
    for (int i = 0; i < GetParam().frames; ++i) world.Step(GetParam().frameTime);
    EXPECT_EQ(r.fixedUpdates, GetParam().expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, FixedStepTest,
                         ::testing::Values(FixedCase{0.02f, 10, 10},   // one per frame
                                           FixedCase{0.01f, 10, 5},    // every other frame
                                           FixedCase{0.05f, 4, 10},    // two, then three, ...
                                           FixedCase{0.2f, 1, 8},      // capped per frame, rest dropped
                                           FixedCase{0.0f, 100, 0}));  // no time, no steps

TEST(TimeTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
    Journal journal;  // outlives the world, which reports into it while it shuts down
    World world;
    auto& r = world.CreateGameObject("A").AddComponent<Recorder>(journal);
    r.recordFrames_ = false;
    world.GetTime().timeScale = 0.0f;
    for (int i = 0; i < 10; ++i) world.Step(0.1f);
    EXPECT_EQ(world.GetTime().time, 0.0);
    EXPECT_NEAR(world.GetTime().unscaledTime, 1.0, 1e-5);
    EXPECT_EQ(r.fixedUpdates, 0);
    EXPECT_EQ(r.updates, 10) << "frames still run while game time stands still";
    EXPECT_EQ(world.GetTime().frameCount, 10u);
}

TEST(TimeTest, BadFrameTimesAreClamped) {
    World world;
    world.Step(-1.0f);
    world.Step(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(world.GetTime().time, 0.0);
    world.Step(10.0f);
    EXPECT_FLOAT_EQ(world.GetTime().deltaTime, world.GetTime().maximumDeltaTime);
}

class Spawner : public Component {
  public:
    explicit Spawner(Journal& journal) : journal_(journal) {}

  protected:
    void OnUpdate(float) override {
        if (spawned_) return;
        spawned_ = true;
        GetWorld().CreateGameObject("Spawned").AddComponent<Recorder>(journal_, "S");
    }

  private:
    Journal& journal_;
    bool spawned_ = false;
};

TEST(FrameTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Journal journal;  // outlives the world, which reports into it while it shuts down
    World world;
    world.CreateGameObject("A").AddComponent<Spawner>(journal);
    world.Step(0.016f);
    world.Step(0.016f);
    world.Step(0.016f);
    EXPECT_EQ(journal,
              (Journal{"S:create", "S:enable", "S:start", "S:update", "S:late", "S:update", "S:late"}));
}

}  // namespace
}  // namespace engine::test
