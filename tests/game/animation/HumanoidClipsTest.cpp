/*
 * Checks the humanoid animation data first on its own and then in motion. The stock clips must
 * load without warnings, loop and name only bones of the skeleton, and the take clip must carry
 * its two events at the right times. The playback tests then build a skeleton in a world, drive it
 * through a small walk and sit graph, and read the resulting bone transforms.
 */
#include "../../engine/animation/AnimatorFixture.hpp"

#include "engine/log/LogCapture.hpp"
#include "game/animation/HumanoidClips.hpp"
#include "game/animation/HumanoidSkeleton.hpp"

#include <cmath>

namespace Corvane::Pilfero::Game {
namespace {

using namespace engine;
using engine::test::AnimatorFixture;

TEST(HumanoidClipsTest, StockClipsLoadCleanlyAndDriveOnlySkeletonBones) {
    AnimationClipLibrary library;
    // Has to exist before the clips are added, since it counts what is logged while it is alive.
    log::ScopedLogCapture capture;
    Humanoid::AddStockClips(library);
    EXPECT_EQ(capture.Count(log::Level::Warning) + capture.Count(log::Level::Error), 0u);
    for (const char* name : {"Idle", "Walk", "Run", "Sit", "Sleep", "Alarm", "Danger", "Victory", "Defeat"}) {
        const auto clip = library.Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_TRUE(clip->loop) << name;
        for (const BoneTrack& track : clip->tracks) {
            bool known = false;
            for (const auto& bone : Humanoid::kSkeleton) known = known || bone.name == track.bone;
            EXPECT_TRUE(known) << name << " drives an unknown bone " << track.bone;
        }
    }
}

TEST(HumanoidClipsTest, TakeClipInvokesHalfwayAndFinishesAtItsEnd) {
    const AnimationClip take = Humanoid::TakeClip("Model", 0.8f);
    EXPECT_FALSE(take.loop);
    // Stops the test on a wrong count, as the lines below index both events.
    ASSERT_EQ(take.events.size(), 2u);
    EXPECT_EQ(take.events[0].function, "invoke");
    // Half of the 0.8 second length.
    EXPECT_FLOAT_EQ(take.events[0].time, 0.4f);
    EXPECT_EQ(take.events[1].function, "finish");
    EXPECT_EQ(take.events[1].stringParameter, "finish");
    EXPECT_FLOAT_EQ(take.events[1].time, take.length);
}

class HumanoidPlaybackTest : public AnimatorFixture {
  protected:
    void SetUp() override {
        // Runs first because the lines below use the world and animation system of the base
        // fixture.
        AnimatorFixture::SetUp();
        character_ = &world_.CreateGameObject("Resident");
        Humanoid::BuildSkeleton(world_, character_->GetTransform());
        // The clips must be in the library before the graph is built, as its states refer to them
        // by name.
        Humanoid::AddStockClips(system_.Clips());
        AnimatorController c;
        c.parameters = {{"sitting", AnimatorParameterType::Bool, false}};
        c.states = {{"Walk", "Walk", 1.0f}, {"Sit", "Sit", 1.0f}};
        // The graph leaves Walk for Sit once the sitting parameter is true.
        c.transitions = {{"Walk", "Sit", {{"sitting", true}}, false, 1.0f, 0.2f, false}};
        animator_ = &character_->AddComponent<Animator>();
        animator_->SetController(AnimatorGraph::Build(c, system_.Clips(), "resident"));
    }
    // Finds bones directly under the hips and dereferences the result unchecked, so a wrong name
    // crashes the test. The hips themselves are looked up separately.
    Transform& Bone(std::string_view name) const {
        return *character_->GetTransform().Find(std::string("Hips/") + std::string(name));
    }
    GameObject* character_ = nullptr;
};

TEST_F(HumanoidPlaybackTest, WalkSwingsTheLegsInTurnAndSitLowersTheHips) {
    Step(0.25f);  // a quarter stride: legs at opposite extremes
    // The x part of a rotation quaternion carries the sign of the swing about that axis, so a
    // negative product means the legs point opposite ways.
    const float left = Bone("LeftUpperLeg").LocalRotation().x;
    const float right = Bone("RightUpperLeg").LocalRotation().x;
    EXPECT_LT(left * right, 0.0f) << "one leg forward, the other back";

    animator_->SetBool("sitting", true);
    // Twenty steps of 0.05 make one second, enough for the blend to finish and the hips to settle
    // at their seated height.
    for (int i = 0; i < 20; ++i) Step(0.05f);
    EXPECT_EQ(animator_->CurrentStateName(), "Sit");
    EXPECT_NEAR(character_->GetTransform().Find("Hips")->LocalPosition().y, 0.5f, 1e-4f);
    // The thigh hangs along -y at rest. Turned by the bone's rotation, a z above 0.99 puts it
    // within about 8 degrees of straight ahead.
    const glm::vec3 thigh = Bone("LeftUpperLeg").LocalRotation() * glm::vec3(0.0f, -1.0f, 0.0f);
    EXPECT_GT(thigh.z, 0.99f) << "the thighs point forward when seated";
}

}  // namespace
}  // namespace Corvane::Pilfero::Game
