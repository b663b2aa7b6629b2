// The ragdoll of the character template: switching between animated and thrown, forces on the root
// reaching the limbs through their joints, restarts, and a leg without a foot.
#include "GameWorldFixture.hpp"
#include "RagdollRig.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "project/game/GameLayers.hpp"

#include <glm/gtc/quaternion.hpp>

namespace Corvane::GameWorld {
namespace {

using Project::Game::RagdollBodyLegItem;

class RagdollTest : public GameWorldFixture {
  protected:
    void SetUp() override {
        engine::GameObject& floor = world.CreateGameObject("Floor");
        floor.SetLayer(Project::GameLayers::Ground);
        // The box is 0.1 thick and centred at -0.05, so its top face lies at y = 0, the height the
        // figures stand on.
        floor.GetTransform().SetPosition({0.0f, -0.05f, 0.0f});
        floor.AddComponent<engine::BoxCollider>().SetSize({20.0f, 0.1f, 20.0f});
        character = &MakeCharacter({1.0f, 0.0f, 2.0f}, rig);
        ASSERT_NE(rig.controller, nullptr);
        // One part per skeleton bone is the ground for the loops over `rig.parts` below; with
        // parts absent they would pass while checking less.
        ASSERT_EQ(rig.parts.size(), Corvane::Pilfero::Game::Humanoid::kSkeleton.size());
    }

    /// A figure carrying the character template, initialised and switched off, as a resident has it.
    engine::GameObject& MakeCharacter(const glm::vec3& position, RagdollRig& out) {
        engine::GameObject& figure = world.CreateGameObject("Resident");
        figure.GetTransform().SetPosition(position);
        // The character is parented to the figure, so the ragdoll root has a local pose measured
        // from it; the restart test relies on that when it expects a local position of zero.
        Spawn("characters/Character", &figure.GetTransform());
        out = RagdollRig(figure);
        // A template that fails to load leaves no controller; the null test lets SetUp's assertion
        // report it instead of crashing here.
        if (out.controller != nullptr) {
            out.controller->Initialize();
            out.controller->SetActive(false);
        }
        Step(2);
        return figure;
    }

    /// Where the joint of `bone` holds it on its parent segment: the bone's rest offset from its
    /// parent, carried by the parent's current pose.
    static glm::vec3 JointPointOnParent(const engine::Transform& bone) {
        // The offset comes from the rest table, since the bone's current local position, carried
        // by its parent, is just the bone's own position, and the distance to it would be zero
        // however far the joint had stretched.
        for (const auto& rest : Corvane::Pilfero::Game::Humanoid::kSkeleton)
            if (rest.name == bone.GetGameObject().Name())
                return bone.Parent()->TransformPoint(rest.localPosition);
        ADD_FAILURE() << bone.GetGameObject().Name() << " is not a skeleton bone";
        return {};
    }

    engine::GameObject* character = nullptr;
    RagdollRig rig;
};

TEST_F(RagdollTest, ActivationSwapsWhichSideCollides) {
    // SetUp left the ragdoll off, so each of the three values is a real switch, and the last shows
    // that it can be turned on again.
    for (const bool value : {true, false, true}) {
        SCOPED_TRACE(value ? "active" : "inactive");
        rig.controller->SetActive(value);
        EXPECT_EQ(rig.controller->IsActive(), value);
        // The root is solid exactly while the limbs are triggers.
        EXPECT_EQ(rig.controller->_collider->IsTrigger(), value);
        EXPECT_EQ(rig.Root().IsKinematic(), !value);
        EXPECT_EQ(rig.Root().UseGravity(), value);
        for (auto* part : rig.parts) {
            SCOPED_TRACE(part->GetGameObject().Name());
            EXPECT_EQ(part->_collider->IsTrigger(), !value);
            EXPECT_EQ(part->_rigidbody->IsKinematic(), !value);
            EXPECT_EQ(part->_rigidbody->UseGravity(), value);
        }
    }
}

TEST_F(RagdollTest, AnimatedLimbsRideOnTheMovingFigure) {
    character->GetTransform().SetPosition({-3.0f, 0.0f, 4.0f});
    Step(2);
    // Inactive limbs are kinematic: the physics has them where their bones are.
    std::array<engine::Collider*, 4> found{};
    const glm::vec3 hips = rig.Part(Corvane::Pilfero::Game::Humanoid::kHips)->GetTransform().Position();
    EXPECT_NEAR(hips.x, -3.0f, 0.05f);
    // Triggers must be included, since the limbs' colliders are triggers while the ragdoll is off;
    // a query that skipped them would miss the hips.
    const int count = physics.OverlapSphere(hips + glm::vec3(0.0f, 0.05f, 0.0f), 0.02f, found,
                                            engine::kAllLayers, engine::TriggerInteraction::Collide);
    bool hitHips = false;
    for (int i = 0; i < count; ++i)
        hitHips |= found[i] == rig.Part(Corvane::Pilfero::Game::Humanoid::kHips)->_collider.Get();
    EXPECT_TRUE(hitHips);
}

TEST_F(RagdollTest, ForceOnTheRootAloneReachesTheLimbsThroughTheirJoints) {
    struct Case {
        const char* name;
        bool fullBody;
        engine::ForceMode mode;
        glm::vec3 force;
    };
    // A throw as the residents get it (root only, an impulse), and a push of every body alike.
    for (const Case& c : {Case{"root only", false, engine::ForceMode::Impulse, {0.0f, 90.0f, 70.0f}},
                          Case{"full body", true, engine::ForceMode::VelocityChange, {0.0f, 2.0f, 1.5f}}}) {
        SCOPED_TRACE(c.name);
        RagdollRig rig;
        // Each case builds a new figure at x = 4 or x = -4, away from the other and from the one
        // SetUp placed at x = 1, so the ragdolls stay apart; this `rig` hides the fixture's.
        engine::GameObject& figure = MakeCharacter({c.fullBody ? -4.0f : 4.0f, 0.0f, -2.0f}, rig);
        figure.GetComponentInChildren<engine::Animator>()->SetEnabled(false);  // as a thrown resident has it
        rig.controller->SetActive(true);
        // The root goes in at index 0, which later lines rely on: `i == 0` picks the body a
        // root-only push hits, and `i > 0` the bodies with a joint to check.
        std::vector<engine::Rigidbody*> bodies{&rig.Root()};
        for (auto* part : rig.parts) bodies.push_back(part->_rigidbody.Get());
        std::vector<glm::vec3> velocities, positions;
        float totalMass = 0.0f;
        glm::vec3 centre(0.0f);
        for (auto* body : bodies) {
            velocities.push_back(body->Velocity());
            positions.push_back(body->GetTransform().Position());
            totalMass += body->Mass();
            centre += body->Mass() * body->WorldCenterOfMass();
        }
        centre /= totalMass;

        rig.controller->AddForce(c.force, c.mode, c.fullBody);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            SCOPED_TRACE(bodies[i]->GetGameObject().Name());
            const bool pushed = i == 0 || c.fullBody;
            // An impulse changes velocity by force over mass, so 70 on a body of mass 10 would
            // give 7, while VelocityChange is added as it is. No frame has run since AddForce, so
            // neither gravity nor the joints have altered the result yet.
            const glm::vec3 change = !pushed                                ? glm::vec3(0.0f)
                                     : c.mode == engine::ForceMode::Impulse ? c.force / bodies[i]->Mass()
                                                                            : c.force;
            EXPECT_NEAR(glm::length(bodies[i]->Velocity() - velocities[i] - change), 0.0f, 1e-3f);
        }

        // The time is read from the fixed clock, because physics advances in fixed steps and 25
        // frames need not cover exactly 25/60 s of it.
        const double startTime = world.GetTime().fixedTime;
        Step(25);
        const auto seconds = static_cast<float>(world.GetTime().fixedTime - startTime);
        glm::vec3 centreAfter(0.0f);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const engine::Transform& t = bodies[i]->GetTransform();
            SCOPED_TRACE(t.GetGameObject().Name());
            centreAfter += bodies[i]->Mass() * bodies[i]->WorldCenterOfMass();
            EXPECT_GT(glm::length(t.Position() - positions[i]), 0.1f) << "every limb is carried along";
            if (i > 0) {
                EXPECT_LT(glm::length(t.Position() - JointPointOnParent(t)), 0.06f) << "the joint holds";
            }
        }
        centreAfter /= totalMass;
        // Joint forces are internal: the figure as a whole moves as if the push hit all of it.
        const float expectedZ =
            (c.mode == engine::ForceMode::Impulse ? c.force.z / totalMass : c.force.z) * seconds;
        // Z is compared because gravity acts along y. For the full-body push over about 0.42 s the
        // expected shift is 1.5 * 0.42 = 0.63, with a quarter of it, about 0.16, allowed either
        // way.
        EXPECT_NEAR(centreAfter.z - centre.z, expectedZ, 0.25f * expectedZ);
    }
}

TEST_F(RagdollTest, RestartPutsTheRootBackAndStillsTheBodies) {
    rig.controller->SetActive(true);
    rig.controller->AddForce({0.0f, 30.0f, -20.0f}, engine::ForceMode::Impulse, true);
    Step(15);
    // Makes sure that the root has really left its place, or the zero pose expected after Restart
    // would prove nothing.
    ASSERT_GT(glm::length(rig.RootTransform().LocalPosition()), 0.2f);

    // The partial restart has to come first: after Restart(true) the limbs are still, and the
    // head's speed could no longer show that they were left alone.
    rig.controller->Restart(false);
    EXPECT_EQ(rig.RootTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(rig.RootTransform().LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(rig.Root().Velocity(), glm::vec3(0.0f));
    EXPECT_GT(glm::length(rig.Part(Corvane::Pilfero::Game::Humanoid::kHead)->_rigidbody->Velocity()), 0.1f)
        << "a partial restart leaves the limbs alone";

    rig.controller->Restart(true);
    for (auto* part : rig.parts) {
        EXPECT_EQ(part->_rigidbody->Velocity(), glm::vec3(0.0f)) << part->GetGameObject().Name();
        EXPECT_EQ(part->_rigidbody->AngularVelocity(), glm::vec3(0.0f)) << part->GetGameObject().Name();
    }
    rig.controller->SetActive(false);
    Step(2);
    EXPECT_NEAR(glm::length(rig.RootTransform().Position() - character->GetTransform().Position()), 0.0f,
                1e-4f)
        << "switched off, the root stays on its figure";
}

TEST_F(RagdollTest, ALegWithoutAFootWorksOnItsHipAndKnee) {
    auto* leg = rig.Part(Corvane::Pilfero::Game::Humanoid::kLeftUpperLeg)
                    ->GetGameObject()
                    .GetComponent<RagdollBodyLegItem>();
    ASSERT_NE(leg, nullptr);
    // Fetched through the rig, since the leg's own handle is cleared next and the foot has to be
    // watched to show that it stays untouched.
    auto* foot = rig.Part(Corvane::Pilfero::Game::Humanoid::kLeftFoot);
    leg->_foot = nullptr;
    engine::log::ScopedLogCapture capture;

    leg->Initialize();
    leg->SetActive(true);
    for (auto* part : {leg->_hip.Get(), leg->_knee.Get()}) {
        EXPECT_FALSE(part->_rigidbody->IsKinematic());
        EXPECT_FALSE(part->_collider->IsTrigger());
    }
    EXPECT_TRUE(foot->_rigidbody->IsKinematic()) << "the foot is not part of this leg";
    EXPECT_TRUE(foot->_collider->IsTrigger());

    leg->AddForce({0.0f, 2.0f, 0.0f}, engine::ForceMode::VelocityChange);
    // The limbs were at rest and no frame follows the push, so the velocity is the given 2,
    // whatever their mass.
    EXPECT_NEAR(leg->_hip->_rigidbody->Velocity().y, 2.0f, 1e-4f);
    EXPECT_NEAR(leg->_knee->_rigidbody->Velocity().y, 2.0f, 1e-4f);
    EXPECT_EQ(foot->_rigidbody->Velocity(), glm::vec3(0.0f));

    leg->Restart(true);
    EXPECT_EQ(leg->_hip->_rigidbody->Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(leg->_knee->_rigidbody->Velocity(), glm::vec3(0.0f));
    leg->SetActive(false);
    EXPECT_TRUE(leg->_knee->_rigidbody->IsKinematic());
    // A missing foot is an accepted setup and gives no message, unlike the missing parts of the
    // controller in the next test.
    EXPECT_EQ(capture.Count(engine::log::Level::Error) + capture.Count(engine::log::Level::Warning), 0u);
}

TEST_F(RagdollTest, AControllerWithoutItsPartsSaysSoAndSkipsThem) {
    auto& bare = world.CreateGameObject("Bare").AddComponent<Project::Game::RagdollBodyController>();
    engine::log::ScopedLogCapture capture;
    bare.Initialize();
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning,
                                 "RagdollBodyController -> Initialize -> Bare: _bodyItem"));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "Bare: _rigidbody is not set"));
    // The active flag follows the call even with nothing to switch. AddForce and Restart below
    // have no expectation of their own; they must simply return with the parts unset.
    bare.SetActive(true);
    EXPECT_TRUE(bare.IsActive());
    bare.AddForce({1.0f, 0.0f, 0.0f}, engine::ForceMode::Impulse, true);
    bare.Restart(true);
}

}  // namespace
}  // namespace Corvane::GameWorld
