// The shipped traps on a resident's patrol path: it walks into the trap's volume, stays for the
// trap's invoke time, and the trap's effect lands on it.
#include "ResidentWorld.hpp"

#include "RagdollRig.hpp"
#include "engine/animation/Animator.hpp"
#include "game/traps/BaseTrapInteractiveItem.hpp"

namespace Corvane::GameWorld {
namespace {

// What the resident must show after the trap goes off: stunned for good, stunned for a while and
// then walking again, or killed and handed to the ragdoll.
enum class Effect { Seated, Slipped, Thrown };

// The trap's path is what Spawn loads, and its last part also names the test.
struct TrapCase {
    const char* trap;
    Effect effect;
};

class ResidentTrapTest : public ResidentWorld, public ::testing::WithParamInterface<TrapCase> {};

TEST_P(ResidentTrapTest, AResidentWalkingIntoTheTrapGetsItsEffect) {
    const TrapCase& c = GetParam();
    const std::vector<glm::vec3> points = {{-6.0f, 0.0f, -4.0f}, {-6.0f, 0.0f, 4.0f}};
    EnemyCharacterController& resident = MakeResident({-6.0f, 0.0f, -4.0f}, 0.0f, points, 1);
    StartResident(resident);
    engine::GameObject& trapObject = Spawn(c.trap);
    // Halfway along the path from z = -4 to z = 4, so the resident walks into the trap by itself.
    // Nothing here hands the trap to it.
    trapObject.GetTransform().SetPosition({-6.0f, 0.0f, 0.0f});
    auto* trap = trapObject.GetComponent<Pilfero::Game::BaseTrapInteractiveItem>();
    ASSERT_NE(trap, nullptr);
    trap->Initialize();
    trap->Restart(true);
    trap->SetActive(true);
    // Keeps the flag of each invoke in order, since the first one must come with false.
    std::vector<bool> invokes;
    trap->onInvoke.Add(&invokes,
                       [&](Pilfero::Game::BaseInteractiveItem*, bool full) { invokes.push_back(full); });

    RagdollRig rig(resident.GetGameObject());
    // The assertion also guards front() below, which needs at least one entry.
    ASSERT_GT(StepUntil([&] { return !invokes.empty(); }, 60 * 8), 0) << "the trap goes off";
    EXPECT_FALSE(invokes.front()) << "first the effect lands";
    // Taken in the frame the trap went off. It serves as the seat check and as the starting point
    // for the walk after a slip.
    const glm::vec3 at = resident.GetTransform().Position();
    const auto* animator = resident.GetEnemyAnimatorController()->GetAnimator();
    switch (c.effect) {
        case Effect::Seated:
            EXPECT_TRUE(resident.IsStunned());
            EXPECT_TRUE(animator->GetBool("sitting"));
            EXPECT_LT(glm::length(glm::vec2(at.x + 6.0f, at.z)), 1e-3f) << "on the seat";
            StepSeconds(5.0f);
            EXPECT_TRUE(resident.IsStunned()) << "for good";
            break;
        case Effect::Slipped:
            EXPECT_TRUE(resident.IsStunned());
            EXPECT_TRUE(animator->GetBool("sitting"));
            // The extra 1.5 seconds cover getting up and walking the 0.5 units expected below.
            StepSeconds(resident._slipStunTime + 1.5f);
            EXPECT_FALSE(resident.IsStunned());
            EXPECT_GT(resident.GetTransform().Position().z, at.z + 0.5f) << "up and walking on";
            break;
        case Effect::Thrown:
            EXPECT_TRUE(resident.IsKilled());
            EXPECT_TRUE(rig.controller->IsActive());
            EXPECT_EQ(resident.GetGameObject().Layer(), Project::GameLayers::DeadBody);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedTraps, ResidentTrapTest,
                         ::testing::Values(TrapCase{"traps/StunToilet", Effect::Seated},
                                           TrapCase{"traps/StunBanana", Effect::Slipped},
                                           TrapCase{"traps/KillBanana", Effect::Thrown},
                                           TrapCase{"traps/KillCatapult", Effect::Thrown}),
                         [](const auto& info) {
                             std::string name = info.param.trap;
                             // Test names may not contain a slash, so "traps/StunToilet" becomes
                             // "StunToilet". A path without a slash would be kept whole, since
                             // npos + 1 wraps to 0.
                             return name.substr(name.find('/') + 1);
                         });

}  // namespace
}  // namespace Corvane::GameWorld
