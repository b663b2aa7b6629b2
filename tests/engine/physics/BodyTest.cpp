/*
 * Checks rigid bodies in a running physics world: falling, resting, sleeping, being pushed, taking
 * forces, and finding the colliders that belong to them. The tests build a small scene, advance it
 * by a fixed number of 0.02 second steps and compare positions and velocities with values from
 * simple mechanics. Tolerances leave room for the stepwise simulation. Transforms carry data both
 * ways, since the simulation writes poses to them and tests move bodies by setting them. Where a
 * test loops over cases in one world, it destroys its objects at the end of each round so that
 * they do not disturb the next.
 */
#include "PhysicsTestSupport.hpp"

#include "engine/log/LogCapture.hpp"

#include <array>
#include <functional>
#include <vector>

namespace engine::test {
namespace {

class BodyTest : public PhysicsTest {
  public:
    // Makes a ball of radius 0.5, so a body at rest has its position 0.5 above the surface under
    // it. Many of the expected heights below come from that.
    Rigidbody& Body(const std::string& name, const glm::vec3& position, float mass = 1.0f) {
        GameObject& go = Object(name, position);
        go.AddComponent<SphereCollider>().SetRadius(0.5f);
        auto& body = go.AddComponent<Rigidbody>();
        body.SetMass(mass);
        return body;
    }
};

TEST_F(BodyTest, GravityPullsOnlyBodiesThatUseIt) {
    Rigidbody& falling = Body("falling", {0, 10, 0});
    Rigidbody& floating = Body("floating", {5, 10, 0});
    floating.SetUseGravity(false);
    Steps(50);  // one second
    // Free fall for one second covers 4.905 units. Adding up the speed step by step gives 9.81 *
    // 0.02 * 0.02 * 1275, about 5.0, and the tolerance covers the difference.
    EXPECT_NEAR(falling.GetTransform().Position().y, 10.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(falling.Velocity().y, -9.81f, 0.05f);
    ExpectNear(floating.GetTransform().Position(), {5, 10, 0});

    // Gravity off mid-fall: the body keeps its speed and stops gaining.
    falling.SetUseGravity(false);
    const float speed = falling.Velocity().y;
    Steps(10);
    EXPECT_NEAR(falling.Velocity().y, speed, 1e-3f);
    floating.SetUseGravity(true);
    Steps(10);
    // Ten steps are 0.2 seconds, enough for a speed of about 1.96 downwards.
    EXPECT_LT(floating.Velocity().y, -1.5f);
}

TEST_F(BodyTest, WorldGravityCanChange) {
    Rigidbody& body = Body("body", {0, 0, 0});
    // Gravity is changed after the body was made, so the new value has to reach bodies that
    // already exist. One second at 2 units per second squared gives a speed of 2.
    physics.SetGravity({2, 0, 0});
    Steps(50);
    EXPECT_NEAR(body.Velocity().x, 2.0f, 0.02f);
    EXPECT_NEAR(body.Velocity().y, 0.0f, 1e-4f);
}

TEST_F(BodyTest, BodyComesToRestOnAMeshFloor) {
    Floor("floor", 0.0f, 10.0f);
    Rigidbody& ball = Body("ball", {1, 3, 1});
    // Three seconds: the fall of 2.5 units takes about 0.7, and the rest is for the ball to
    // settle.
    Steps(150);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(ball.Velocity().y, 0.0f, 0.05f);
}

TEST_F(BodyTest, LayersThatDoNotCollideFallThrough) {
    Floor("floor", 0.0f, 10.0f).GetGameObject().SetLayer(1);
    Rigidbody& ball = Body("ball", {0, 1, 0});
    ball.GetGameObject().SetLayer(2);
    physics.SetLayerCollision(1, 2, false);
    // The pair was switched off as (1, 2) and is asked for as (2, 1): the rule holds in both
    // directions.
    EXPECT_FALSE(physics.LayersCollide(2, 1));
    EXPECT_EQ(physics.LayerCollisionMask(1) & LayerBit(2), 0u);
    Steps(50);
    // Held by the floor the ball would stop at 0.5. One second of free fall takes it to about
    // -3.9.
    EXPECT_LT(ball.GetTransform().Position().y, -2.0f);
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Floor("floor", 0.0f, 20.0f);
    Rigidbody& pusher = Body("pusher", {-2, 0.5f, 0});
    pusher.SetKinematic(true);
    Rigidbody& crate = Body("crate", {0, 0.5f, 0});
    Steps(10);
    ExpectNear(pusher.GetTransform().Position(), {-2, 0.5f, 0});  // no gravity on it
    for (int i = 0; i < 40; ++i) {
        // The pusher gets one small move per step, because its velocity is worked out from the
        // distance covered in a step: 0.05 in 0.02 seconds is 2.5. Forty moves take it from -2 to
        // 0.
        pusher.GetTransform().SetPosition({-2.0f + 0.05f * float(i + 1), 0.5f, 0});
        Steps(1);
    }
    ExpectNear(pusher.GetTransform().Position(), {0, 0.5f, 0});
    EXPECT_NEAR(pusher.Velocity().x, 2.5f, 0.05f);       // taken from its motion
    // Two balls of radius 0.5 touch with their centres 1 apart, so with the pusher at 0 the crate
    // has to be near 1 or beyond.
    EXPECT_GT(crate.GetTransform().Position().x, 0.9f);  // pushed ahead
}

// The pusher comes from far off, where its moves find nothing to pair with, and meets a crate
// that became a dynamic body in one way or another shortly before.
TEST_F(BodyTest, AKinematicBodyFromAfarPushesADynamicOneHoweverItCameToBe) {
    struct Case {
        const char* name;
        std::function<Rigidbody&(BodyTest&)> make;
    };
    const std::vector<Case> cases = {
        {"asleep since long",
         [](BodyTest& t) -> Rigidbody& {
             Rigidbody& crate = t.Body("crate", {0, 0.5f, 0});
             // Four seconds without disturbance, long enough for the crate to fall asleep. The
             // expectation makes sure the case really starts from a sleeping body.
             t.Steps(200);
             EXPECT_TRUE(crate.IsSleeping());
             return crate;
         }},
        {"kinematic until now",
         [](BodyTest& t) -> Rigidbody& {
             Rigidbody& crate = t.Body("crate", {0, 0.5f, 0});
             crate.SetKinematic(true);
             t.Steps(5);
             crate.SetKinematic(false);
             return crate;
         }},
        {"switched off and on",
         [](BodyTest& t) -> Rigidbody& {
             Rigidbody& crate = t.Body("crate", {0, 0.5f, 0});
             t.Steps(5);
             crate.SetEnabled(false);
             t.Steps(1);
             crate.SetEnabled(true);
             return crate;
         }},
        {"made as the pusher sets off",
         [](BodyTest& t) -> Rigidbody& {
             return t.Body("crate", {0, 0.5f, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& floor = Floor("floor", 0.0f, 40.0f).GetGameObject();
        Rigidbody& pusher = Body("pusher", {-8, 0.5f, 0});
        pusher.SetKinematic(true);
        // The pusher exists and has stepped before the crate is prepared, so the crate is the
        // later arrival in each case.
        Steps(2);
        Rigidbody& crate = c.make(*this);
        // 160 moves of 0.05 take the pusher from -8 to 0, which again should leave the crate close
        // to 1 or further. A pusher that met nothing would pass through and leave it at 0.
        for (int i = 0; i < 160; ++i) {
            pusher.GetTransform().SetPosition({-8.0f + 0.05f * float(i + 1), 0.5f, 0});
            Steps(1);
        }
        EXPECT_GT(crate.GetTransform().Position().x, 0.9f);
        for (GameObject* object : {&floor, &pusher.GetGameObject(), &crate.GetGameObject()})
            world.DestroyImmediate(*object);
    }
}

TEST_F(BodyTest, SleepingBodyWakesWhenItsSupportMovesOrGoes) {
    for (const bool remove : {false, true}) {
        // The shelf is 0.2 thick, so its top is at 0.1 and the ball resting on it sits at 0.6,
        // exactly where it is placed.
        BoxCollider& shelf = Box("shelf", {0, 0, 0}, {2, 0.2f, 2});
        Rigidbody& book = Body("book", {0, 0.6f, 0});
        Steps(200);
        ASSERT_TRUE(book.IsSleeping());
        if (remove)
            shelf.SetEnabled(false);
        else
            shelf.GetTransform().SetPosition({5, 0, 0});
        // A body that stayed asleep would still hang at 0.6 after these steps.
        Steps(10);
        EXPECT_LT(book.GetTransform().Position().y, 0.4f) << (remove ? "removed" : "moved");
        world.DestroyImmediate(shelf.GetGameObject());
        world.DestroyImmediate(book.GetGameObject());
    }
}

TEST_F(BodyTest, SwitchingKinematicStopsAndResumesSimulation) {
    Rigidbody& body = Body("body", {0, 10, 0});
    body.SetKinematic(true);
    body.SetVelocity({3, 0, 0});  // ignored
    Steps(20);
    ExpectNear(body.GetTransform().Position(), {0, 10, 0});
    body.SetKinematic(false);
    Steps(20);
    // The fall is counted from the switch back: 20 steps are 0.4 seconds, which is a drop of about
    // 0.78. The time spent kinematic must not add to it.
    EXPECT_NEAR(body.GetTransform().Position().y, 10.0f - 0.5f * 9.81f * 0.4f * 0.4f, 0.05f);
}

TEST_F(BodyTest, ForcesFollowTheirMode) {
    struct Case {
        ForceMode mode;
        glm::vec3 push;
        glm::vec3 velocityAfterStep;  // mass 2, one 0.02 s step, no gravity
    };
    // An impulse is divided by the mass, 4 / 2 = 2, and a velocity change is taken as it is. A
    // force is divided by the mass and multiplied by the step, 100 / 2 * 0.02 = 1, and an
    // acceleration only by the step, 100 * 0.02 = 2.
    const std::array<Case, 4> cases{{
        {ForceMode::Impulse, {4, 0, 0}, {2, 0, 0}},
        {ForceMode::VelocityChange, {4, 0, 0}, {4, 0, 0}},
        {ForceMode::Force, {100, 0, 0}, {1, 0, 0}},
        {ForceMode::Acceleration, {100, 0, 0}, {2, 0, 0}},
    }};
    for (const Case& c : cases) {
        Rigidbody& body = Body("body", {0, 0, 0}, 2.0f);
        body.SetUseGravity(false);
        body.AddForce(c.push, c.mode);
        Steps(1);
        ExpectNear(body.Velocity(), c.velocityAfterStep, 1e-3f);
        Steps(1);  // a force lasts one step only
        ExpectNear(body.Velocity(), c.velocityAfterStep, 1e-3f);
        world.DestroyImmediate(body.GetGameObject());
    }
}

TEST_F(BodyTest, VelocityHelpersAndFrozenRotation) {
    Rigidbody& body = Body("body", {0, 0, 0});
    body.SetUseGravity(false);
    body.SetVelocity({1, 2, 3});
    body.SetAngularVelocity({0, 1, 0});
    ExpectNear(body.Velocity(), {1, 2, 3});
    body.ZeroVelocity();
    ExpectNear(body.Velocity(), {0, 0, 0});
    ExpectNear(body.AngularVelocity(), {0, 0, 0});

    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    body.AddTorque({0, 5, 0}, ForceMode::Impulse);
    Steps(5);
    ExpectNear(body.AngularVelocity(), {0, 0, 0});
    // The same torque that did nothing while rotation was frozen has to turn the body once the
    // constraint is lifted.
    body.SetConstraints(RigidbodyConstraints::None);
    body.AddTorque({0, 5, 0}, ForceMode::Impulse);
    Steps(5);
    EXPECT_GT(body.AngularVelocity().y, 1.0f);
}

TEST_F(BodyTest, PoseIsWrittenBackAndSettingItTeleports) {
    Rigidbody& body = Body("body", {0, 0, 0});
    body.SetUseGravity(false);
    body.SetVelocity({1, 0, 0});
    Steps(50);
    EXPECT_NEAR(body.GetTransform().Position().x, 1.0f, 1e-3f);
    // The transform is written while the body is moving. The next step has to start from the new
    // place and keep the old speed, 10 + 1 * 0.02 = 10.02, and must not put the simulated pose
    // back over it.
    body.GetTransform().SetPosition({10, 5, 0});
    Steps(1);
    ExpectNear(body.GetTransform().Position(), {10.02f, 5, 0});  // moved from where it was put
    ExpectNear(body.Velocity(), {1, 0, 0});
}

TEST_F(BodyTest, CollidersJoinTheNearestBody) {
    GameObject& root = Object("root", {0, 0, 0});
    auto& rootBox = root.AddComponent<BoxCollider>();  // added before its body
    GameObject& arm = Object("arm", {2, 0, 0}, &root.GetTransform());
    auto& armBox = arm.AddComponent<BoxCollider>();
    GameObject& hand = Object("hand", {3, 0, 0}, &arm.GetTransform());
    auto& handBox = hand.AddComponent<BoxCollider>();
    EXPECT_EQ(rootBox.AttachedRigidbody(), nullptr);

    auto& rootBody = root.AddComponent<Rigidbody>();
    // The hand has no body of its own, so it goes to the closest one above it, the arm's, and not
    // to the root's. Colliders made before the bodies have to be attached afterwards.
    auto& armBody = arm.AddComponent<Rigidbody>();
    EXPECT_EQ(rootBox.AttachedRigidbody(), &rootBody);
    EXPECT_EQ(armBox.AttachedRigidbody(), &armBody);
    EXPECT_EQ(handBox.AttachedRigidbody(), &armBody);
    // The arm's mass sits between its two equal boxes.
    ExpectNear(armBody.WorldCenterOfMass(), {2.5f, 0, 0});

    // A disabled body is passed over, so the hand's box moves on to the next enabled body above
    // it, and to none when that one is disabled too.
    armBody.SetEnabled(false);
    EXPECT_EQ(handBox.AttachedRigidbody(), &rootBody);
    rootBody.SetEnabled(false);
    EXPECT_EQ(handBox.AttachedRigidbody(), nullptr);
    hand.GetTransform().SetParent(nullptr);
    rootBody.SetEnabled(true);
    // Brings the physics up to date with the new parent without a step. The arm's own body is
    // still off, so its box goes to the root, while the detached hand has no body above it any
    // more.
    physics.SyncTransforms();
    EXPECT_EQ(armBox.AttachedRigidbody(), &rootBody);
    EXPECT_EQ(handBox.AttachedRigidbody(), nullptr);
}

TEST_F(BodyTest, BodyOfSeveralPartsFallsAsOne) {
    GameObject& root = Object("dumbbell", {0, 5, 0});
    auto& body = root.AddComponent<Rigidbody>();
    // The two balls have no bodies of their own, so they become parts of the one on the root. They
    // lie evenly on both sides of it and land together, which is why the root is expected to stay
    // upright.
    Object("left", {-1, 5, 0}, &root.GetTransform()).AddComponent<SphereCollider>();
    Object("right", {1, 5, 0}, &root.GetTransform()).AddComponent<SphereCollider>();
    Floor("floor", 0.0f, 10.0f);
    Steps(150);
    EXPECT_NEAR(root.GetTransform().Position().y, 0.5f, 0.05f);  // both balls rest on the floor
    EXPECT_NEAR(root.GetTransform().Up().y, 1.0f, 1e-3f);
    EXPECT_NEAR(body.Velocity().y, 0.0f, 0.05f);
}

TEST_F(BodyTest, WithoutAPhysicsWorldComponentsLogAndStayOut) {
    log::ScopedLogCapture capture;
    World bare;
    GameObject& go = bare.CreateGameObject("lonely");
    auto& box = go.AddComponent<BoxCollider>();
    auto& body = go.AddComponent<Rigidbody>();
    // Setters, forces and a step have to be harmless without a physics world, and the velocity
    // reads back as zero because nothing holds it.
    body.SetVelocity({1, 0, 0});
    body.AddForce({1, 0, 0});
    bare.Step(kStep);
    EXPECT_FALSE(box.IsInPhysicsWorld());
    EXPECT_FALSE(body.IsInPhysicsWorld());
    ExpectNear(body.Velocity(), {0, 0, 0});
    EXPECT_TRUE(capture.Contains(log::Level::Warning,
                                 "Collider -> OnEnable -> 'lonely': the world has no PhysicsWorld"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "Rigidbody -> OnEnable -> 'lonely'"));
}

TEST_F(BodyTest, BadSettingsAreLoggedAndReplaced) {
    log::ScopedLogCapture capture;
    Rigidbody& body = Body("body", {10, 0, 0});
    body.SetMass(-1.0f);
    // The refused mass leaves the earlier value, the 1 that Body set by default.
    EXPECT_EQ(body.Mass(), 1.0f);
    body.SetVelocity({std::nanf(""), 0, 0});
    ExpectNear(body.Velocity(), {0, 0, 0});
    EXPECT_TRUE(capture.Contains(log::Level::Error, "Rigidbody -> SetMass -> body: mass -1 must be above 0"));

    // Only the height is bad. It is replaced by 1, which puts the top at 0.5, so a ray starting at
    // y = 5 hits after 4.5.
    BoxCollider& box = Box("flat", {0, 0, 0}, {2, -1, 2});
    EXPECT_TRUE(capture.Contains(log::Level::Error, "BoxCollider -> BuildShape -> flat: _size.y = -1"));
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0.5f, 5, 0.5f}, {0, -1, 0}, 10.0f, hit));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);  // built 1 unit tall

    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = {{0, 0, 0}};
    // With a single vertex only index 0 is valid, so the second entry is the first one out of
    // range and the one the message names. The whole mesh is refused, and the collider is left
    // without one.
    mesh->indices = {0, 1, 2};
    auto& broken = Object("broken", {0, -3, 0}).AddComponent<MeshCollider>();
    broken.SetMesh(mesh);
    EXPECT_EQ(broken.Mesh(), nullptr);
    EXPECT_TRUE(capture.Contains(log::Level::Error,
                                 "MeshCollider -> SetMesh -> broken: mesh refused, indices[1] = 1"));
}

}  // namespace
}  // namespace engine::test
