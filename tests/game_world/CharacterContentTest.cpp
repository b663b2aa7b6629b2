// The shipped character templates: the humanoid skeleton with a ragdoll part on every bone, the
// resident and burglar variants, and the state machine their animators play.
#include "GameWorldFixture.hpp"
#include "RagdollRig.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "project/game/GameLayers.hpp"

#include <map>
#include <string>

namespace Corvane::GameWorld {
namespace {

using Project::Game::RagdollBodyItem;

class CharacterContentTest : public GameWorldFixture {};

// Goes by name alone over the subtree and gives the first match, so bone names have to be unique
// under `root`; null when there is none.
engine::Transform* Bone(engine::GameObject& root, std::string_view name) {
    std::vector<engine::Transform*> all;
    root.GetComponentsInChildren(all, true);
    for (engine::Transform* t : all)
        if (t->GetGameObject().Name() == name) return t;
    return nullptr;
}

TEST_F(CharacterContentTest, EveryBoneOfTheSkeletonIsARagdollPartJointedToItsParent) {
    engine::GameObject& character = Spawn("characters/Character");
    RagdollRig rig(character);
    ASSERT_NE(rig.controller, nullptr);
    EXPECT_EQ(&rig.RootTransform(), &character.GetTransform());
    EXPECT_EQ(rig.controller->_collider.Get(), character.GetComponent<engine::CapsuleCollider>());
    EXPECT_FALSE(rig.controller->_collider->IsTrigger()) << "authored as an animated figure";
    EXPECT_TRUE(rig.Root().IsKinematic());

    for (const auto& rest : Corvane::Pilfero::Game::Humanoid::kSkeleton) {
        SCOPED_TRACE(std::string(rest.name));
        engine::Transform* bone = Bone(character, rest.name);
        ASSERT_NE(bone, nullptr);
        // A rest entry with an empty parent name hangs directly on the character; the others hang
        // on the bone they name.
        engine::Transform* expectedParent =
            rest.parent.empty() ? &character.GetTransform() : Bone(character, rest.parent);
        EXPECT_EQ(bone->Parent(), expectedParent);
        EXPECT_LT(glm::length(bone->LocalPosition() - rest.localPosition), 1e-6f);
        auto* part = bone->GetGameObject().GetComponent<Project::Game::RagdollBodyPartItem>();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->_gameObject.Get(), &bone->GetGameObject());
        EXPECT_EQ(part->_transform.Get(), bone);
        ASSERT_TRUE(part->_collider && part->_rigidbody && part->_characterJoint);
        EXPECT_EQ(&part->_collider->GetGameObject(), &bone->GetGameObject());
        EXPECT_TRUE(part->_collider->IsTrigger());
        EXPECT_TRUE(part->_rigidbody->IsKinematic());
        // The joint's target is derived from the same parent, so the joints mirror the bone tree,
        // and a bone without a named parent is tied to the body on the character object itself.
        EXPECT_EQ(part->_characterJoint->ConnectedBody(),
                  expectedParent->GetGameObject().GetComponent<engine::Rigidbody>());
        EXPECT_EQ(bone->GetGameObject().Layer(), Project::GameLayers::Enemy);
    }

    const RagdollBodyItem& body = *rig.controller->_bodyItem;
    // Takes handles of different item types, and turns an unset one into "none" so that the
    // comparison fails with a readable name instead of dereferencing null.
    auto boneOf = [](const auto& handle) {
        return handle ? handle->GetGameObject().Name() : std::string("none");
    };
    EXPECT_EQ(boneOf(body._headItem), "Head");
    EXPECT_EQ(boneOf(body._spineMidItem), "Spine");
    EXPECT_EQ(boneOf(body._pelvisItem), "Hips");
    // Each side is checked against its own prefix, so swapped limbs are caught: "Left" +
    // "UpperArm" must name the bone held by the left arm.
    for (const auto& [arm, side] : {std::pair{body._leftArm, "Left"}, std::pair{body._rightArm, "Right"}}) {
        ASSERT_TRUE(arm);
        EXPECT_EQ(boneOf(arm->_arm), std::string(side) + "UpperArm");
        EXPECT_EQ(boneOf(arm->_elbow), std::string(side) + "LowerArm");
    }
    for (const auto& [leg, side] : {std::pair{body._leftLeg, "Left"}, std::pair{body._rightLeg, "Right"}}) {
        ASSERT_TRUE(leg);
        EXPECT_EQ(boneOf(leg->_hip), std::string(side) + "UpperLeg");
        EXPECT_EQ(boneOf(leg->_knee), std::string(side) + "LowerLeg");
        EXPECT_EQ(boneOf(leg->_foot), std::string(side) + "Foot");
    }
}

TEST_F(CharacterContentTest, TheResidentWalksOnAnAgentAndTheBurglarOnHisOwnBody) {
    engine::GameObject& resident = Spawn("characters/Resident");
    EXPECT_NE(resident.GetComponent<engine::NavMeshAgent>(), nullptr);
    EXPECT_EQ(resident.Layer(), Project::GameLayers::Enemy);
    RagdollRig ragdoll(resident);
    ASSERT_NE(ragdoll.controller, nullptr);
    // Unlike the plain Character, whose ragdoll root is the character object, the root here sits
    // one level down, so a local pose of zero puts it back on the resident.
    EXPECT_EQ(ragdoll.RootTransform().Parent(), &resident.GetTransform())
        << "its root resets under the figure";

    engine::GameObject& burglar = Spawn("characters/Burglar");
    EXPECT_EQ(burglar.Layer(), Project::GameLayers::Player);
    auto* body = burglar.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(engine::HasAll(body->Constraints(), engine::RigidbodyConstraints::FreezeRotation));
    // The rig's constructor leaves `controller` null when its search finds none, so this covers
    // the burglar's children too; the skeleton bones must still be there.
    EXPECT_EQ(RagdollRig(burglar).controller, nullptr) << "the burglar is never thrown";
    for (const auto& rest : Corvane::Pilfero::Game::Humanoid::kSkeleton)
        EXPECT_NE(Bone(burglar, rest.name), nullptr) << rest.name;
    engine::Transform* cameraPoint = burglar.GetTransform().Find("CameraPoint");
    ASSERT_NE(cameraPoint, nullptr);
    // Forward is a unit vector, so y below -0.5 means a pitch of more than 30 degrees under the
    // horizon, as sin 30° = 0.5.
    EXPECT_LT(cameraPoint->Forward().y, -0.5f) << "looks down on him";
    EXPECT_LT(cameraPoint->Position().z, 0.0f) << "from behind";
}

TEST_F(CharacterContentTest, TheAnimatorShowsOnePoseForEachSetOfFlags) {
    engine::GameObject& character = Spawn("characters/Character");
    auto* animator = character.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    Step(1);
    ASSERT_TRUE(animator->Controller()) << "the template names the character state machine";
    const char* flags[] = {"move",    "walk",     "run",     "danger", "alarm",
                           "sitting", "sleeping", "victory", "defeat"};
    // The table also fixes which flag wins when several are set: movement over danger and alarm,
    // sitting over danger, defeat over alarm. The `walk` flag makes no difference beside `move`,
    // while `run` on top of them gives Run.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{}, "Idle"},
        {{"move"}, "Walk"},
        {{"move", "walk"}, "Walk"},
        {{"move", "walk", "run"}, "Run"},
        {{"alarm"}, "Alarm"},
        {{"alarm", "move", "walk", "run"}, "Run"},  // the burglar runs through the alarm
        {{"danger"}, "Danger"},
        {{"danger", "move", "walk"}, "Walk"},
        {{"sitting", "danger"}, "Sit"},
        {{"sleeping"}, "Sleep"},
        {{"victory"}, "Victory"},
        {{"alarm", "defeat"}, "Defeat"},  // a resident raising the alarm
    };
    for (const auto& [set, state] : cases) {
        SCOPED_TRACE(state);
        // Flags keep their values between cases, so all are cleared first: without this, move,
        // walk and run left from the fourth case would make the fifth, alarm alone, show Run, as
        // the sixth does.
        for (const char* flag : flags) animator->SetBool(flag, false);
        for (const char* flag : set) animator->SetBool(flag, true);
        Step(2);
        EXPECT_EQ(animator->CurrentStateName(), state);
        // Another 30 frames, half a second at 1/60 s each, catch a machine that reaches the right
        // state and then leaves it or is still in a transition.
        Step(30);
        EXPECT_EQ(animator->CurrentStateName(), state) << "and stays there";
        EXPECT_FALSE(animator->IsInTransition());
    }
}

}  // namespace
}  // namespace Corvane::GameWorld
