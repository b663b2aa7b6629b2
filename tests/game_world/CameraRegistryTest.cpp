// The camera registry: cameras register by role when created, a later camera of a role replaces an
// earlier one, and cameras gone with their scene read as none. The game camera rig and the point
// follower copy their target's pose.
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"
#include "game/GameCameraItem.hpp"
#include "tools/cameras/CameraManager.hpp"
#include "tools/cameras/PointFollower.hpp"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace Corvane::Tools {
namespace {

/// A camera object of `type`; its item registers itself as it is created.
CameraItem& MakeCamera(engine::World& world, const std::string& name, ECameraType type) {
    engine::GameObject& go = world.CreateGameObject(name);
    go.SetActive(false);  // fields first, then creation, as a template builds it
    auto& camera = go.AddComponent<engine::render::Camera>();
    auto& item = go.AddComponent<CameraItem>();
    item._camera = &camera;
    item._cameraType = type;
    // Activation is what lets the item create itself, so its role and camera handle must be set by
    // now; on an active object it would register during AddComponent, before `_cameraType` was
    // assigned.
    go.SetActive(true);
    return item;
}

TEST(CameraRegistryTest, CamerasAreFoundByTheirRole) {
    engine::World world;
    CameraItem& ui = MakeCamera(world, "UICamera", ECameraType::UI);
    CameraItem& game = MakeCamera(world, "GameCamera", ECameraType::GAME);
    CameraManager* manager = CameraManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetCamera(ECameraType::UI), &ui);
    EXPECT_EQ(manager->GetCamera(ECameraType::GAME), &game);
    EXPECT_EQ(manager->GetCamera(ECameraType::GAME)->Camera(), game._camera.Get());
    EXPECT_EQ(manager->GetCamera(ECameraType::GAME)->CameraType(), ECameraType::GAME);
    EXPECT_EQ(manager->GetCamera(ECameraType::OVERLAY), nullptr);
    // Asked after the lookup of the same role: a lookup that inserted a default entry for a
    // missing role would show up here.
    EXPECT_FALSE(manager->HasEntry(ECameraType::OVERLAY)) << "asking makes no entry";
}

TEST(CameraRegistryTest, ALaterCameraOfARoleReplacesTheEarlierOne) {
    engine::World world;
    CameraItem& first = MakeCamera(world, "First", ECameraType::MAIN);
    CameraItem& second = MakeCamera(world, "Second", ECameraType::MAIN);
    EXPECT_EQ(CameraManager::Instance()->GetCamera(ECameraType::MAIN), &second);
    world.Destroy(first.GetGameObject());
    // Destroy leaves a request that a frame carries out, so one is run before the lookup; zero
    // time does this without advancing the clock.
    world.Step(0.0f);
    EXPECT_EQ(CameraManager::Instance()->GetCamera(ECameraType::MAIN), &second)
        << "the replaced camera going away changes nothing";
}

TEST(CameraRegistryTest, ACameraGoneWithItsSceneReadsAsNoneAndItsEntryGoes) {
    engine::World world;
    // The position in this list is the index LoadSceneNow takes: 0 builds Level with its camera, 1
    // builds the empty Other, so the second load takes the camera away and registers nothing in
    // its place.
    world.SetBuildOrder(
        {{"Level", [&](engine::Scene&) { MakeCamera(world, "GameCamera", ECameraType::GAME); }},
         {"Other", [](engine::Scene&) {}}});
    world.LoadSceneNow(0);
    CameraManager* manager = CameraManager::Instance();
    ASSERT_NE(manager->GetCamera(ECameraType::GAME), nullptr);
    EXPECT_TRUE(world.IsDontDestroyOnLoad(manager->GetGameObject()));

    world.LoadSceneNow(1);
    ASSERT_EQ(CameraManager::Instance(), manager) << "the registry outlives the scene";
    // HasEntry has to be asked before GetCamera, because GetCamera drops the entry once it finds
    // its camera gone; swapped, this expectation would fail.
    EXPECT_TRUE(manager->HasEntry(ECameraType::GAME)) << "nothing is noticed until asked";
    EXPECT_EQ(manager->GetCamera(ECameraType::GAME), nullptr);
    EXPECT_FALSE(manager->HasEntry(ECameraType::GAME)) << "asking again finds no entry";
    // This second lookup takes the path without an entry, where the first one met an entry whose
    // camera was gone; both must give null.
    EXPECT_EQ(manager->GetCamera(ECameraType::GAME), nullptr);
}

TEST(CameraRegistryTest, TheRegistryMarksItselfToSurviveAndADuplicateRemovesItself) {
    engine::World world;
    CameraManager* manager = CameraManager::Instance();
    EXPECT_EQ(manager->GetGameObject().Name(), "CameraManager [DontDestroy]");
    auto& second = world.CreateGameObject("Second").AddComponent<CameraManager>();
    // The duplicate asks for its own removal while AddComponent is still creating it, so the
    // request is visible before a frame has run, and it must not have taken the survive mark.
    EXPECT_TRUE(second.GetGameObject().IsDestroyRequested());
    EXPECT_FALSE(world.IsDontDestroyOnLoad(second.GetGameObject()));
    world.Step(0.0f);
    EXPECT_EQ(CameraManager::Instance(), manager);
}

TEST(CameraRegistryTest, RegisteringNoneIsRefusedWithAWarning) {
    engine::World world;
    engine::log::ScopedLogCapture capture;
    CameraManager::Instance()->SetCamera(nullptr);
    EXPECT_TRUE(
        capture.Contains(engine::log::Level::Warning, "CameraManager -> SetCamera -> cameraItem is none"));
    EXPECT_FALSE(CameraManager::Instance()->HasEntry(ECameraType::NONE));
}

// Works for a type with `_transform` and `_targetTransform` fields that moves the former in the
// world's step.
template <class Follower>
void ExpectFollowsItsTarget() {
    engine::World world;
    engine::GameObject& target = world.CreateGameObject("Target");
    engine::GameObject& rig = world.CreateGameObject("Rig");
    auto& follower = rig.AddComponent<Follower>();
    follower._transform = &rig.GetTransform();
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(rig.GetTransform().Position(), glm::vec3(0.0f)) << "without a target nothing moves";

    follower._targetTransform = &target.GetTransform();
    // Two positions in turn: a follower that copied its target once and then stopped would pass
    // the first round and fail the second.
    for (const glm::vec3 position : {glm::vec3(1.0f, 8.0f, -5.0f), glm::vec3(-2.0f, 9.0f, 3.0f)}) {
        target.GetTransform().SetPositionAndRotation(position,
                                                     glm::angleAxis(0.7f, glm::vec3(1.0f, 0.0f, 0.0f)));
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(rig.GetTransform().Position(), position);
        // For unit quaternions the dot product is 1 when they are equal: 0.7 rad about X gives w =
        // cos 0.35 = 0.939 and x = sin 0.35 = 0.343, and 0.882 + 0.118 = 1.
        EXPECT_NEAR(glm::dot(rig.GetTransform().Rotation(), target.GetTransform().Rotation()), 1.0f, 1e-6f);
    }
}

TEST(CameraRegistryTest, FollowersCopyTheirTargetsWorldPoseEveryFrame) {
    ExpectFollowsItsTarget<PointFollower>();
    ExpectFollowsItsTarget<Pilfero::Game::GameCameraItem>();
}

}  // namespace
}  // namespace Corvane::Tools
