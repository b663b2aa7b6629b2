#include "Recorder.hpp"

#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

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

// Overrides only the hooks it is given; every call it gets goes into the journal.
class PartialHooks : public Component {
  public:
    PartialHooks(Journal& journal, std::string tag, bool fixed, bool update, bool late)
        : journal_(journal), tag_(std::move(tag)), fixed_(fixed), update_(update), late_(late) {}

    std::function<void(PartialHooks&)> onUpdate;  // runs inside OnUpdate when set

  protected:
    void OnFixedUpdate(float dt) override {
        if (!fixed_) return Component::OnFixedUpdate(dt);  // as if not overridden
        journal_.push_back(tag_ + ":fixed");
    }
    void OnUpdate(float dt) override {
        if (!update_) return Component::OnUpdate(dt);
        journal_.push_back(tag_ + ":update");
        if (onUpdate) onUpdate(*this);
    }
    void OnLateUpdate(float dt) override {
        if (!late_) return Component::OnLateUpdate(dt);
        journal_.push_back(tag_ + ":late");
    }

  private:
    Journal& journal_;
    std::string tag_;
    bool fixed_, update_, late_;
};

// Each phase visits only the components that override its hook, in creation order, however the
// components are mixed, switched, added and destroyed around the ones that left a list.
TEST(FrameTest, PhasesCallOnlyOverriddenHooksInCreationOrder) {
    Journal journal;
    World world;
    auto add = [&](const char* tag, bool fixed, bool update, bool late) -> PartialHooks& {
        return world.CreateGameObject(tag).AddComponent<PartialHooks>(journal, tag, fixed, update, late);
    };
    add("none", false, false, false);
    PartialHooks& a = add("a", true, true, false);
    add("b", false, false, true);
    PartialHooks& c = add("c", false, true, true);
    // One frame of 0.02 s runs one fixed step.
    world.Step(0.02f);
    EXPECT_EQ(journal, (Journal{"a:fixed", "a:update", "c:update", "b:late", "c:late"}));

    // A component that left every list is destroyed; one still listed is switched off; a new one
    // joins at the end, and one destroys itself (deferred) while being called.
    journal.clear();
    world.Destroy(*world.FindFirstActive<PartialHooks>());  // "none"
    a.SetEnabled(false);
    add("d", true, true, true);
    c.onUpdate = [&](PartialHooks& self) { self.GetWorld().Destroy(self.GetGameObject()); };
    world.Step(0.02f);
    EXPECT_EQ(journal, (Journal{"d:fixed", "c:update", "d:update", "b:late", "c:late", "d:late"}));

    journal.clear();
    a.SetEnabled(true);
    world.Step(0.02f);
    EXPECT_EQ(journal, (Journal{"a:fixed", "d:fixed", "a:update", "d:update", "b:late", "d:late"}));
}

}  // namespace
}  // namespace engine::test
