// The police light's two colours and the keyboard-and-pointer test mover.
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/InputEvents.hpp"
#include "tools/scene_aids/Controller.hpp"
#include "tools/scene_aids/LightPolice.hpp"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

namespace Corvane::Tools {
namespace {

// Each row is one frame: the timer is counted down first and the lights follow the new value. Zero
// itself does not restart the countdown; the next frame would reach -0.125, and the timer then
// reads the full 0.5, so the overshoot is dropped. Blue at 0.25 and red at 0.1875 enclose the
// switch time.
TEST(LightPoliceTest, BlueAboveTheSwitchTimeRedBelowAndTheCountdownRestarts) {
    engine::World world;
    engine::GameObject& red = world.CreateGameObject("Red");
    engine::GameObject& blue = world.CreateGameObject("Blue");
    auto& light = world.CreateGameObject("Light").AddComponent<LightPolice>();
    light.LightRed = &red;
    light.LightBlue = &blue;
    light.newtimer = 0.5f;
    light.timer = 0.5f;
    struct Frame {
        float deltaTime;
        float timerAfter;
        bool redOn;
        bool blueOn;
    };
    // The frame times are exact in binary, so the countdown hits the switch time exactly once.
    const Frame frames[] = {
        {0.125f, 0.375f, false, true}, {0.125f, 0.25f, false, true},    {0.125f, 0.125f, true, false},
        {0.125f, 0.0f, true, false},   {0.125f, 0.5f, false, true},  // below zero: back to newtimer
        {0.25f, 0.25f, false, true},   {0.0625f, 0.1875f, true, false},
    };
    for (const Frame& f : frames) {
        world.Step(f.deltaTime);
        EXPECT_FLOAT_EQ(light.timer, f.timerAfter);
        EXPECT_EQ(red.ActiveSelf(), f.redOn) << "timer " << light.timer;
        EXPECT_EQ(blue.ActiveSelf(), f.blueOn) << "timer " << light.timer;
    }
}

// Both objects start active and neither is switched, which shows that the comparison is strict on
// both sides: if either one included equality, one light would be off here.
TEST(LightPoliceTest, ExactlyAtTheSwitchTimeTheLightsStayAsTheyAre) {
    engine::World world;
    engine::GameObject& red = world.CreateGameObject("Red");
    engine::GameObject& blue = world.CreateGameObject("Blue");
    auto& light = world.CreateGameObject("Light").AddComponent<LightPolice>();
    light.LightRed = &red;
    light.LightBlue = &blue;
    light.newtimer = 1.0f;
    light.timer = LightPolice::kSwitchTime;
    // A frame of zero length runs the update without moving the timer off the switch time.
    world.Step(0.0f);
    EXPECT_TRUE(red.ActiveSelf());
    EXPECT_TRUE(blue.ActiveSelf());
}

TEST(LightPoliceTest, MissingLightsAreSkipped) {
    engine::World world;
    auto& light = world.CreateGameObject("Light").AddComponent<LightPolice>();
    // The timer keeps its default here; that it reads newtimer after a 0.1 second frame shows the
    // countdown restarting although neither light is set.
    light.newtimer = 0.5f;
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(light.timer, 0.5f);
}

class ControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mover = &world.CreateGameObject("Mover");
        mover->AddComponent<engine::BoxCollider>();
        body = &mover->AddComponent<engine::Rigidbody>();
        // Gravity and contacts do not move a kinematic body, so the displacement a test measures
        // comes from the controller.
        body->SetKinematic(true);
        controller = &mover->AddComponent<Controller>();
        controller->rigidbody = body;
        engine::GameObject& eye = world.CreateGameObject("Camera");
        camera = &eye.AddComponent<engine::render::Camera>();
        world.GetScreen().SetSize({1000, 1000});
        // Straight down onto the floor, screen up = world +z.
        eye.GetTransform().SetPositionAndRotation({0.0f, 10.0f, 0.0f},
                                                  glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        controller->viewCamera = camera;
    }
    // The event only waits in the queue; the controller sees it during the next world step, and a
    // key counts as held until its KeyUp arrives.
    void Key(int key, bool down) {
        input.Push(
            {down ? engine::InputEventType::KeyDown : engine::InputEventType::KeyUp, 0, {}, key, 0.0f});
    }

    // Declared first because the two references below are initialised from it.
    engine::World world;
    engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();
    engine::InputQueue& input = world.AddSystem<engine::InputQueue>();
    engine::GameObject* mover = nullptr;
    engine::Rigidbody* body = nullptr;
    Controller* controller = nullptr;
    engine::render::Camera* camera = nullptr;
};

TEST_F(ControllerTest, HeldKeysGiveANormalisedVelocityThatMovesTheBodyEachFixedStep) {
    Key('d', true);
    Key('w', true);
    // This first step turns the keys into a velocity; the start position is read after it, so that
    // only the following 0.1 seconds are measured.
    world.Step(0.02f);
    // Speed 6 split evenly over x and z is 6 / 1.414 = 4.243 each, so 0.1 seconds move the body by
    // about 0.424 on each axis; without normalising it would be 0.6.
    const float diagonal = 6.0f / std::sqrt(2.0f);
    EXPECT_NEAR(controller->velocity.x, diagonal, 1e-4f);
    EXPECT_NEAR(controller->velocity.z, diagonal, 1e-4f);
    const glm::vec3 start = mover->GetTransform().Position();
    world.Step(0.1f);  // five fixed steps
    EXPECT_NEAR(mover->GetTransform().Position().x - start.x, diagonal * 0.1f, 1e-3f);
    Key('d', false);
    Key('w', false);
    world.Step(0.02f);
    EXPECT_EQ(controller->velocity, glm::vec3(0.0f));
}

// The camera stands 10 above the mover, so the screen's centre (500, 500) lies on it and the right
// edge at the same height is straight along +x.
TEST_F(ControllerTest, ItFacesTheFloorPointUnderThePointer) {
    // Pointer on the right edge, halfway down (input positions run downwards from the top).
    input.NotePointer({1000.0f, 500.0f}, false);
    world.Step(0.02f);
    const glm::vec3 forward = mover->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    input.NotePointer({500.0f, 0.0f}, false);  // top edge: screen up, world +z
    world.Step(0.02f);
    EXPECT_NEAR(mover->GetTransform().Forward().z, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace Corvane::Tools
