// A headless run of the stage world's pieces together: a resident walks around a wall of the demo
// house to a destination and is thrown as a ragdoll, then restarted.
#include "GameWorldFixture.hpp"
#include "RagdollRig.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/LogCapture.hpp"

namespace Corvane::GameWorld {
namespace {

class DemoRunTest : public GameWorldFixture {};

TEST_F(DemoRunTest, AResidentWalksAroundAWallAndIsThrown) {
    engine::log::ScopedLogCapture capture;
    engine::GameObject& house = Spawn("demo/DemoHouse");
    engine::GameObject& resident = Spawn("characters/Resident", &house.GetTransform());
    resident.GetTransform().SetPosition(house.GetTransform().Find("Spawn")->Position());
    RagdollRig rig(resident);
    ASSERT_NE(rig.controller, nullptr);
    rig.controller->Initialize();
    rig.controller->SetActive(false);
    auto& agent = *resident.GetComponent<engine::NavMeshAgent>();
    Step(2);

    const glm::vec3 destination = house.GetTransform().Find("Destination")->Position();
    ASSERT_TRUE(agent.SetDestination(destination));
    ASSERT_GT(StepUntil([&] { return CheckNavMeshComeDestination(agent); }), 0);
    EXPECT_LT(glm::length(resident.GetTransform().Position() - destination), 0.3f);
    EXPECT_LT(glm::length(rig.RootTransform().Position() - resident.GetTransform().Position()), 1e-3f)
        << "the body rode along";

    // Thrown as a force trap throws a resident: it stops, its animation stops, only the root is pushed.
    agent.SetEnabled(false);
    resident.GetComponentInChildren<engine::Animator>()->SetEnabled(false);
    rig.controller->SetActive(true);
    rig.controller->AddForce({-100.0f, 90.0f, 0.0f}, engine::ForceMode::Impulse, false);
    Step(60 * 3);
    const glm::vec3 landed = rig.Part(Corvane::Pilfero::Game::Humanoid::kHips)->GetTransform().Position();
    EXPECT_LT(landed.x, destination.x - 0.5f) << "thrown back west";
    EXPECT_GT(landed.x, 0.125f) << "but not through the inner wall";
    for (auto* part : rig.parts) {
        SCOPED_TRACE(part->GetGameObject().Name());
        const glm::vec3 p = part->GetTransform().Position();
        EXPECT_GT(p.y, -0.05f) << "lies on the floor";
        EXPECT_LT(p.y, 0.8f) << "has come down";
        EXPECT_LT(glm::length(part->_rigidbody->Velocity()), 0.5f) << "and come to rest";
    }

    // The stage restarts: the body is back on its figure and animated again.
    rig.controller->Restart(true);
    rig.controller->SetActive(false);
    resident.GetComponentInChildren<engine::Animator>()->SetEnabled(true);
    Step(2);
    EXPECT_LT(glm::length(rig.RootTransform().Position() - resident.GetTransform().Position()), 1e-3f);
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 0u);
}

}  // namespace
}  // namespace Corvane::GameWorld
