// Traps placed the way the traps screen places them (the stage's trap controller, the shipped trap
// templates and configs), on the path of residents made from the shipped template.
#include "ResidentWorld.hpp"

#include "RagdollRig.hpp"
#include "engine/animation/Animator.hpp"
#include "game/traps/LevelTrapItemsController.hpp"
#include "project/configs/TrapConfig.hpp"

#include <string>

namespace Corvane::GameWorld {
namespace {

using Pilfero::Game::BaseTrapInteractiveItem;
using Pilfero::Game::LevelTrapItemsController;

// Adds a running trap controller to the resident world. In both tests the trap is dropped first
// and the patrol started afterwards, so the resident meets a trap that is already in place.
class TrapPlacementTest : public ResidentWorld {
  protected:
    // The base constructor has already spawned the house and the burglar when this runs. The
    // controller is then initialised, restarted and activated in the same order as StartResident
    // uses for a resident.
    TrapPlacementTest() {
        traps = &world.CreateGameObject("Traps").AddComponent<LevelTrapItemsController>();
        traps->Initialize();
        traps->Restart(true);
        traps->SetActive(true);
    }
    std::shared_ptr<Project::Configs::TrapConfig> Config(const std::string& name) {
        auto config = assets.Load<Project::Configs::TrapConfig>("configs/traps/" + name);
        EXPECT_NE(config, nullptr) << name;
        return config;
    }
    /// Drops the trap straight down onto `point`, with the burglar standing beside it.
    BaseTrapInteractiveItem* Drop(const Project::Configs::TrapConfig& config, const glm::vec3& point) {
        // The burglar is moved first and one frame is run, so the world has taken in his new
        // position before the trap is created. He stands 1.5 units to the side along x, off the
        // patrol line.
        PlaceBurglar(point + glm::vec3(1.5f, 0.0f, 0.0f));
        Step(1);
        const engine::render::Ray ray{point + glm::vec3(0.0f, 15.0f, 0.0f), {0.0f, -1.0f, 0.0f}};
        return traps->CreateTrapItem(config, ray, 5.0f);
    }
    // A straight walk of 8 units along x = -4.5, from z = 4 to z = -4. The resident starts at the
    // first point and is turned by 180 degrees to face -z, so it heads for a trap at z = 0,
    // halfway along.
    EnemyCharacterController& Patrol() {
        const std::vector<glm::vec3> points = {{-4.5f, 0.0f, 4.0f}, {-4.5f, 0.0f, -4.0f}};
        EnemyCharacterController& resident = MakeResident({-4.5f, 0.0f, 4.0f}, 180.0f, points, 1);
        StartResident(resident);
        return resident;
    }

    LevelTrapItemsController* traps = nullptr;
};

TEST_F(TrapPlacementTest, AToiletOnAPatrolSeatsTheResidentAndStaysUnderIt) {
    auto config = Config("StunToilet");
    BaseTrapInteractiveItem* toilet = Drop(*config, {-4.5f, 0.0f, 0.0f});
    ASSERT_NE(toilet, nullptr);
    EnemyCharacterController& resident = Patrol();
    const bool seated = StepUntil([&] { return resident.IsStunned(); }, 60 * 8);
    ASSERT_NE(seated, -1) << "it walked into the toilet";
    EXPECT_TRUE(resident.GetEnemyAnimatorController()->GetAnimator()->GetBool("sitting"));
    // Three more seconds give the resident time to settle or drift. It must then still be within a
    // thousandth of a unit of the drop point (-4.5, 0).
    StepSeconds(3.0f);
    const glm::vec3 at = resident.GetTransform().Position();
    EXPECT_LT(glm::length(glm::vec2(at.x + 4.5f, at.z)), 1e-3f) << "on the seat";
    EXPECT_TRUE(toilet->GetGameObject().ActiveSelf()) << "the seat stays under it";
    // The toilet is not used up by its victim; restarting the controller is what switches it off.
    traps->Restart(true);
    EXPECT_FALSE(toilet->GetGameObject().ActiveSelf()) << "until the stage restarts";
}

TEST_F(TrapPlacementTest, ACatapultOnAPatrolThrowsTheResidentAndGoesBackToItsPool) {
    auto config = Config("KillCatapult");
    BaseTrapInteractiveItem* catapult = Drop(*config, {-4.5f, 0.0f, 0.0f});
    ASSERT_NE(catapult, nullptr);
    EnemyCharacterController& resident = Patrol();
    // The limit is 8 seconds at 60 frames each, and -1 means the condition was not met in that
    // time.
    ASSERT_NE(StepUntil([&] { return resident.IsKilled(); }, 60 * 8), -1) << "it walked onto the catapult";
    // Built only after the kill, when the ragdoll should have taken over from the walking
    // character.
    RagdollRig rig(resident.GetGameObject());
    EXPECT_TRUE(rig.controller->IsActive());
    const float start = rig.RootTransform().Position().y;
    float highest = start;
    // The peak over half a second is kept, because the body may already be falling again by the
    // last frame.
    for (int frame = 0; frame < 30; ++frame) {
        Step(1);
        highest = std::max(highest, rig.RootTransform().Position().y);
    }
    EXPECT_GT(highest, start + 0.5f) << "flung up";
    StepSeconds(1.0f);
    EXPECT_FALSE(catapult->GetGameObject().ActiveSelf());
    // One idle item shows that the catapult was handed back for reuse and not merely hidden.
    EXPECT_EQ(traps->GetPool(config->GetItemId())->IdleCount(), 1u) << "spent and back in its pool";
}

}  // namespace
}  // namespace Corvane::GameWorld
