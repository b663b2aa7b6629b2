/*
 * Here the animator is stepped through a world and the pose written to the bone is checked,
 * together with the playback time. The fixture supplies the rig, the class below adds clips and a
 * controller, and each test then selects a state by trigger or by Play before stepping. Expected
 * positions come from constant or evenly sliding clips, so they can be worked out from the time
 * stepped. The last test builds a second object to check how a controller is found by name.
 */
#include "AnimatorFixture.hpp"

#include "engine/core/Transform.hpp"

#include <cmath>

namespace engine::test {
namespace {

/// "A" holds the bone at x = 0 facing ahead, "B" at x = 2 turned 90 degrees; "go" cross-fades
/// from A to B over 0.5 s. "Loop" slides from x = 0 to 1 every second.
class AnimatorPlaybackTest : public AnimatorFixture {
  protected:
    // The base SetUp must come first because it creates the animator that Use hands the graph to.
    // The clips must be added before Use, since building the graph looks them up by name.
    void SetUp() override {
        AnimatorFixture::SetUp();
        // A single key holds its value for the whole clip, so the blend results depend on the fade
        // alone and not on where in the clip playback stands.
        system_.Clips().Add(
            ClipBuilder("A", 1.0f, true).Move("Bone", {{0.0f, {0, 0, 0}}}).Pose("Bone", {0, 0, 0}).Build());
        system_.Clips().Add(
            ClipBuilder("B", 1.0f, true).Move("Bone", {{0.0f, {2, 0, 0}}}).Pose("Bone", {0, 90, 0}).Build());
        system_.Clips().Add(Slide("Loop", 0.0f, 1.0f, true));
        AnimatorController c;
        c.name = "Blend";
        c.parameters = {{"go", AnimatorParameterType::Trigger, false}};
        // No default state is named, so playback begins in the first entry, A.
        c.states = {{"A", "A", 1.0f}, {"B", "B", 1.0f}, {"Loop", "Loop", 1.0f}, {"Empty", "", 1.0f}};
        c.transitions = {{"A", "B", {{"go", true}}, false, 1.0f, 0.5f, false}};
        Use(c);
    }
    // The yaw is read by turning the forward axis +Z and measuring where it points in the XZ
    // plane: at 90 degrees it becomes (1, 0, 0), and atan2(1, 0) is 90.
    float BoneYawDegrees() const {
        const glm::vec3 f = bone_->LocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(AnimatorPlaybackTest, CrossFadeBlendsBothPosesHalfway) {
    Step(0.1f);
    animator_->SetTrigger("go");
    Step(0.05f);  // the transition starts: still all A
    ASSERT_TRUE(animator_->IsInTransition());
    EXPECT_NEAR(BoneX(), 0.0f, 1e-5f);
    // The target counts as the current state from the moment the fade starts, not from its end.
    EXPECT_EQ(animator_->CurrentStateName(), "B");

    Step(0.25f);  // half of the 0.5 s fade
    // The weight is 0.25 / 0.5 = 0.5, so x lies midway between 0 and 2.
    EXPECT_NEAR(BoneX(), 1.0f, 1e-4f);
    EXPECT_NEAR(BoneYawDegrees(), 45.0f, 0.01f) << "rotations blend along the arc";

    Step(0.25f);
    EXPECT_FALSE(animator_->IsInTransition());
    EXPECT_NEAR(BoneX(), 2.0f, 1e-5f);
    EXPECT_NEAR(BoneYawDegrees(), 90.0f, 0.01f);
}

TEST_F(AnimatorPlaybackTest, LoopingStateWrapsItsPoseAndCountsLoops) {
    animator_->Play("Loop");
    // At 1 s per loop, 1.25 s leaves the pose at 0.25 while the normalized time keeps the
    // completed loop.
    for (int i = 0; i < 5; ++i) Step(0.25f);  // 1.25 s
    EXPECT_NEAR(BoneX(), 0.25f, 1e-4f);
    EXPECT_NEAR(animator_->NormalizedTime(), 1.25f, 1e-4f);
}

TEST_F(AnimatorPlaybackTest, DisabledAnimatorHoldsItsPoseAndItsTime) {
    animator_->Play("Loop");
    Step(0.3f);
    ASSERT_NEAR(BoneX(), 0.3f, 1e-4f);
    animator_->SetEnabled(false);
    EXPECT_EQ(system_.AnimatorCount(), 0u);
    bone_->SetLocalPosition({7.0f, 0.0f, 0.0f});  // say, a ragdoll took the bone over
    for (int i = 0; i < 10; ++i) Step(0.1f);
    EXPECT_FLOAT_EQ(BoneX(), 7.0f) << "a disabled animator writes nothing";
    EXPECT_NEAR(animator_->NormalizedTime(), 0.3f, 1e-5f) << "and does not advance";

    animator_->SetEnabled(true);
    Step(0.1f);
    EXPECT_NEAR(BoneX(), 0.4f, 1e-4f) << "enabled again, it goes on from where it was";
}

TEST_F(AnimatorPlaybackTest, SpeedAndGameTimeScalePlayback) {
    animator_->Play("Loop");
    animator_->SetSpeed(0.5f);
    world_.GetTime().timeScale = 0.5f;
    Step(0.2f);  // 0.2 s real, 0.1 s game, 0.05 s at half speed
    EXPECT_NEAR(BoneX(), 0.05f, 1e-5f);
    world_.GetTime().timeScale = 0.0f;
    Step(0.2f);
    EXPECT_NEAR(BoneX(), 0.05f, 1e-5f) << "stopped game time stops the animation";
}

TEST_F(AnimatorPlaybackTest, BonesNotDrivenByTheCurrentStateReturnToRest) {
    // This object hangs below the animated bone, so the check reads its local position, which the
    // parent's movement does not change.
    auto& other = world_.CreateGameObject("Other", bone_).GetTransform();  // not animated by any clip
    other.SetLocalPosition({0.0f, 3.0f, 0.0f});
    animator_->Play("B");
    Step(0.1f);
    ASSERT_NEAR(BoneX(), 2.0f, 1e-5f);
    animator_->Play("Empty");
    Step(0.1f);
    // The rest position is the -1 that the fixture gave the bone before adding the animator.
    EXPECT_FLOAT_EQ(BoneX(), -1.0f);
    EXPECT_NEAR(BoneYawDegrees(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(other.LocalPosition().y, 3.0f) << "bones outside every clip are left alone";
}

TEST_F(AnimatorPlaybackTest, ControllerNamedInContentIsFoundWhenTheAnimatorStarts) {
    AnimatorController walker;
    walker.name = "Walker";
    walker.states = {{"Loop", "Loop", 1.0f}};
    system_.AddController(walker, "walker.json");

    GameObject* go = nullptr;
    Animator* animator = nullptr;
    {
        World::ConstructionScope scope(world_);  // as a template load: fields first, OnEnable after
        go = &world_.CreateGameObject("Named");
        world_.CreateGameObject("Bone", &go->GetTransform());
        animator = &go->AddComponent<Animator>();
        // This writes the first listed field through its member pointer, so the controller name
        // has to stay first in Fields(). It must be set before the scope closes, as the name is
        // resolved on enabling.
        animator->*(std::get<0>(Animator::Fields()).member) = std::string("Walker");
    }
    ASSERT_NE(animator->Controller(), nullptr) << "resolved from the system by name";
    EXPECT_EQ(animator->CurrentStateName(), "Loop");
    Step(0.25f);
    EXPECT_NEAR(go->GetTransform().Find("Bone")->LocalPosition().x, 0.25f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
