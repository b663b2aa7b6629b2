#include "PhysicsTestSupport.hpp"

#include "engine/physics/CharacterJoint.hpp"
#include "engine/physics/HingeJoint.hpp"

#include <array>

namespace engine::test {
namespace {

class JointTest : public PhysicsTest {
  protected:
    /// A ragdoll-like chain along +X: a root and limbs of 1 unit, each child of the one before,
    /// each limb jointed to its parent at its near end. Limbs start as kinematic triggers, as in an
    /// inactive ragdoll.
    void MakeChain(int limbs, bool joints) {
        GameObject& root = Object("root", {0, 0, 0});
        root.AddComponent<BoxCollider>().SetSize({0.8f, 0.4f, 0.4f});
        rootBody = &root.AddComponent<Rigidbody>();
        rootBody->SetUseGravity(false);
        Transform* parent = &root.GetTransform();
        Rigidbody* parentBody = rootBody;
        for (int i = 1; i <= limbs; ++i) {
            GameObject& limb = Object("limb" + std::to_string(i), {float(i), 0, 0}, parent);
            auto& box = limb.AddComponent<BoxCollider>();
            box.SetSize({0.8f, 0.4f, 0.4f});
            box.SetTrigger(true);
            auto& body = limb.AddComponent<Rigidbody>();
            body.SetKinematic(true);
            body.SetUseGravity(false);
            if (joints) {
                auto& joint = limb.AddComponent<CharacterJoint>();
                joint.SetConnectedBody(parentBody);
                joint.SetAnchor({-0.5f, 0, 0});
            }
            limbBodies.push_back(&body);
            parent = &limb.GetTransform();
            parentBody = &body;
        }
    }
    /// Turns the limbs into solid, simulated bodies.
    void Activate() {
        for (Rigidbody* limb : limbBodies) {
            limb->GetComponent<BoxCollider>()->SetTrigger(false);
            limb->SetKinematic(false);
        }
    }

    Rigidbody* rootBody = nullptr;
    std::vector<Rigidbody*> limbBodies;
};

TEST_F(JointTest, ImpulseOnTheRootPullsTheLimbsThroughTheirJoints) {
    for (const bool joints : {true, false}) {
        SCOPED_TRACE(joints ? "jointed" : "loose");
        MakeChain(3, joints);
        Steps(2);
        Activate();
        Steps(1);
        rootBody->AddForce({0, 6, 0}, ForceMode::Impulse);
        Steps(25);
        // Joint forces are internal: the chain's centre of mass moves as if the impulse hit all four
        // unit masses, 6 / 4 = 1.5 units/s for 0.5 s. Loose, only the root moves.
        float sumY = rootBody->GetTransform().Position().y;
        for (std::size_t i = 0; i < limbBodies.size(); ++i) {
            const Rigidbody& limb = *limbBodies[i];
            const glm::vec3 start(float(i + 1), 0, 0);
            const float moved = glm::length(limb.GetTransform().Position() - start);
            sumY += limb.GetTransform().Position().y;
            if (joints) {
                EXPECT_GT(moved, 0.1f) << limb.GetGameObject().Name();
            } else {
                EXPECT_NEAR(moved, 0.0f, 1e-3f) << limb.GetGameObject().Name();
            }
        }
        if (joints) {
            EXPECT_NEAR(sumY / 4.0f, 0.75f, 0.05f);
        } else {
            EXPECT_NEAR(rootBody->GetTransform().Position().y, 3.0f, 1e-2f);
        }
        if (joints) {
            // Each joint holds its limb's near end at its parent's far end.
            const Transform* previous = &rootBody->GetTransform();
            for (Rigidbody* limb : limbBodies) {
                const glm::vec3 nearEnd = limb->GetTransform().TransformPoint({-0.5f, 0, 0});
                const glm::vec3 farEnd = previous->TransformPoint({0.5f, 0, 0});
                EXPECT_LT(glm::length(nearEnd - farEnd), 0.05f) << limb->GetGameObject().Name();
                previous = &limb->GetTransform();
            }
        }
        world.DestroyImmediate(rootBody->GetGameObject());
        limbBodies.clear();
    }
}

TEST_F(JointTest, InactiveRagdollLimbsFollowTheirTransforms) {
    MakeChain(2, true);
    Steps(2);
    rootBody->SetKinematic(true);
    rootBody->GetTransform().SetPosition({0, 4, 0});
    limbBodies[1]->GetTransform().SetLocalEulerAngles({0, 0, 30});
    Steps(3);
    ExpectNear(limbBodies[0]->GetTransform().Position(), {1, 4, 0});
    // Bent far past its limits by the animation, a kinematic limb still just follows.
    limbBodies[1]->GetTransform().SetLocalEulerAngles({0, 120, 80});
    Steps(3);
    for (Rigidbody* limb : limbBodies) {
        EXPECT_TRUE(std::isfinite(glm::length(limb->Velocity())));
        EXPECT_TRUE(std::isfinite(glm::length(limb->AngularVelocity())));
    }
    ExpectNear(limbBodies[1]->GetTransform().Position(), {2, 4, 0});
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({1, 10, 0}, {0, -1, 0}, 20.0f, hit, kAllLayers, TriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->AttachedRigidbody(), limbBodies[0]);
}

TEST_F(JointTest, HingeToTheWorldSwingsAPendulum) {
    GameObject& bob = Object("bob", {1, 0, 0});
    bob.AddComponent<SphereCollider>().SetRadius(0.2f);
    bob.AddComponent<Rigidbody>();
    auto& hinge = bob.AddComponent<HingeJoint>();
    hinge.SetAnchor({-1, 0, 0});  // the world origin
    hinge.SetAxis({0, 0, 1});
    Steps(25);
    const glm::vec3 p = bob.GetTransform().Position();
    EXPECT_NEAR(glm::length(p), 1.0f, 0.03f);
    EXPECT_LT(p.y, -0.5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);  // only turns about the axis

    hinge.SetEnabled(false);  // free fall from here
    const float y = bob.GetTransform().Position().y;
    Steps(25);
    EXPECT_LT(bob.GetTransform().Position().y, y - 1.0f);
}

TEST_F(JointTest, HingeLimitsStopTheSwing) {
    GameObject& bob = Object("bob", {1, 0, 0});
    bob.AddComponent<SphereCollider>().SetRadius(0.2f);
    bob.AddComponent<Rigidbody>();
    auto& hinge = bob.AddComponent<HingeJoint>();
    hinge.SetAnchor({-1, 0, 0});
    hinge.SetAxis({0, 0, 1});
    hinge.SetLimits(true, -20.0f, 20.0f);
    Steps(50);
    const glm::vec3 p = bob.GetTransform().Position();
    const float degrees = glm::degrees(std::atan2(-p.y, p.x));
    EXPECT_NEAR(degrees, 20.0f, 3.0f);
}

}  // namespace
}  // namespace engine::test
