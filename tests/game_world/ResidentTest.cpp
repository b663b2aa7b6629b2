// Residents made from the shipped template, in the demo house: how they walk their patrol paths,
// what they see, and what the traps do to them.
#include "ResidentWorld.hpp"

#include "RagdollRig.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "game/traps/TrapForceInteractiveItem.hpp"
#include "game/traps/TrapStunInteractiveItem.hpp"

namespace Corvane::GameWorld {
namespace {

using Pilfero::Game::EInteractiveItemId;
using Pilfero::Game::TrapForceInteractiveItem;
using Pilfero::Game::TrapStunInteractiveItem;

// Helpers for tests that start residents in code and usually hand them a trap directly, without
// waiting for them to walk into it.
class ResidentTest : public ResidentWorld {
  protected:
    static bool Flag(const EnemyCharacterController& resident, const char* name) {
        return resident.GetEnemyAnimatorController()->GetAnimator()->GetBool(name);
    }
    // Measures across the floor only. Height is ignored, so a body resting slightly above or below
    // a path point still counts as being on it.
    static float Distance(const glm::vec3& a, const glm::vec3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }
    // Makes a bare object with the trap component and its id, and adds no collider here. The tests
    // pass the trap to InvokeInteractiveItem themselves, and set _force afterwards where its value
    // matters.
    template <class Trap>
    Trap& MakeTrap(EInteractiveItemId id, const glm::vec3& position) {
        engine::GameObject& object = world.CreateGameObject("Trap");
        object.GetTransform().SetPosition(position);
        auto& trap = object.AddComponent<Trap>();
        trap._itemId = id;
        return trap;
    }
};

// --- Patrols ------------------------------------------------------------------------------------

TEST_F(ResidentTest, EachLoopModeWalksThePatrolPointsInItsOrderWithoutStopping) {
    // The legs are 3, 3 and about 4.24 units long, so a wrong order also takes the body to a
    // clearly different place than the one checked on arrival.
    const std::vector<glm::vec3> points = {{-5.0f, 0.0f, -3.0f}, {-2.0f, 0.0f, -3.0f}, {-2.0f, 0.0f, 0.0f}};
    struct Case {
        const char* name;
        int loopType;
        std::vector<int> order;
    };
    // Back and forth takes the end points twice in a row: after 0, 1, 2 comes 2 again, then 1, 0,
    // 0. The other two modes give the same sequence here because indices are folded to 0..2 when
    // recorded.
    const Case cases[] = {
        {"restart", 0, {0, 1, 2, 0, 1, 2, 0}},
        {"back and forth", 1, {0, 1, 2, 2, 1, 0, 0, 1}},
        {"incremental", 2, {0, 1, 2, 0, 1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The resident is made away from the whole path, so the check after the start proves that
        // the restart moved it to the first point.
        EnemyCharacterController& resident = MakeResident({-6.0f, 0.0f, 4.0f}, 0.0f, points, c.loopType);
        // A fixed speed keeps the run independent of the template's own walking speed, and lets
        // seven or eight points fit in the frame limit.
        resident.GetEnemyMoveController()->_navMeshAgent->SetSpeed(3.0f);
        StartResident(resident);
        const auto* path = resident.GetEnemyMoveController()->GetMovePath();
        const engine::Transform& body = resident.GetTransform();
        EXPECT_LT(Distance(body.Position(), points[0]), 1e-4f) << "a restart puts it on its first point";

        std::vector<int> order;
        int taken = 0;
        // The predicate does the recording while StepUntil drives the world. It watches the count
        // of points taken, not the index, because the index alone would hide a repeat such as 2,
        // 2. It adds at most one entry per call.
        const int frames = StepUntil(
            [&] {
                if (path->PointsTaken() != taken) {
                    // Each new point is taken as soon as the one before is reached.
                    if (!order.empty()) {
                        EXPECT_LT(Distance(body.Position(), points[static_cast<std::size_t>(order.back())]),
                                  0.3f);
                    }
                    taken = path->PointsTaken();
                    // An index that runs on past the last point is folded back: 3 becomes 0, 4
                    // becomes 1.
                    order.push_back(path->CurrentPointIndex() % 3);
                }
                return order.size() >= c.order.size();
            },
            60 * 40);
        EXPECT_GT(frames, 0);
        EXPECT_EQ(order, c.order);
        // The finished resident is switched off and destroyed, with a step to carry that through,
        // before the next case makes one at the same place.
        resident.GetGameObject().SetActive(false);
        world.Destroy(resident.GetGameObject());
        Step(1);
    }
}

TEST_F(ResidentTest, WithoutAPathItStandsAndWithOnePointItStaysOnIt) {
    EnemyCharacterController& still = MakeResident({-5.0f, 0.0f, -3.0f}, 90.0f);
    const std::vector<glm::vec3> one = {{-3.0f, 0.0f, 3.0f}};
    // The keeper is made 2 units from its only point, so ending up on it is not simply a matter of
    // never having moved.
    EnemyCharacterController& keeper = MakeResident({-5.0f, 0.0f, 3.0f}, 0.0f, one);
    StartResident(still);
    StartResident(keeper);
    // The count is read after half a second, once the start is over. Any growth in the 3 seconds
    // after that comes from taking the same point again.
    const int takenAfterStart = [&] {
        StepSeconds(0.5f);
        return keeper.GetEnemyMoveController()->GetMovePath()->PointsTaken();
    }();
    StepSeconds(3.0f);
    EXPECT_LT(Distance(still.GetTransform().Position(), {-5.0f, 0.0f, -3.0f}), 1e-3f);
    EXPECT_LT(Distance(keeper.GetTransform().Position(), one[0]), 0.15f);
    EXPECT_GT(keeper.GetEnemyMoveController()->GetMovePath()->PointsTaken(), takenAfterStart)
        << "it takes its only point again after each arrival";
    EXPECT_FALSE(Flag(keeper, "move"));
}

TEST_F(ResidentTest, IdlingStopsItInPlaceAndWalkingOnResumesTowardsTheSamePoint) {
    const std::vector<glm::vec3> points = {{-6.0f, 0.0f, -4.0f}, {-6.0f, 0.0f, 4.0f}};
    EnemyCharacterController& resident = MakeResident({-6.0f, 0.0f, -4.0f}, 0.0f, points, 1);
    StartResident(resident);
    StepSeconds(1.5f);
    ASSERT_TRUE(Flag(resident, "walk")) << "on its way to the second point";
    // The point is copied, so the comparison at the end is with the value from before the idling,
    // whatever the controller does in between.
    const glm::vec3 heading = *resident.GetEnemyMoveController()->CurrentPathPoint();

    resident.SetIdleState(true);
    // The short wait lets the resident come to rest before its place is noted. From then on it may
    // not drift for 2 seconds.
    StepSeconds(0.2f);
    const glm::vec3 stopped = resident.GetTransform().Position();
    StepSeconds(2.0f);
    EXPECT_LT(Distance(resident.GetTransform().Position(), stopped), 1e-3f);
    EXPECT_FALSE(Flag(resident, "move"));

    resident.SetIdleState(false);
    StepSeconds(0.5f);
    // The path leads from z = -4 to z = 4, so walking on means a growing z.
    EXPECT_GT(resident.GetTransform().Position().z, stopped.z + 0.3f) << "walks on";
    EXPECT_EQ(*resident.GetEnemyMoveController()->CurrentPathPoint(), heading) << "to the same point";
}

TEST_F(ResidentTest, TheFigureTurnsTowardsWhereItWalks) {
    const std::vector<glm::vec3> points = {{-6.0f, 0.0f, -4.0f}, {-1.0f, 0.0f, -4.0f}};
    // It is made facing +Z while its path leads along +X, so it has to turn a quarter circle.
    EnemyCharacterController& resident = MakeResident({-6.0f, 0.0f, -4.0f}, 0.0f, points, 1);
    StartResident(resident);
    StepSeconds(1.0f);
    const glm::vec3 forward = resident.GetTransform().Forward();
    // The forward vector has length 1, so an x above 0.95 means within about 18 degrees of +X.
    EXPECT_GT(forward.x, 0.95f) << "faces +X, the way to its second point";
}

TEST_F(ResidentTest, AWalkingResidentPassesTheBurglarWithoutShovingHim) {
    // A real burglar's body, free under physics, standing against the left room's far wall.
    engine::GameObject& body = world.CreateGameObject("Body");
    body.SetLayer(Project::GameLayers::Player);
    // The resident's path runs at z = -4.4, only 0.15 from this spot and well inside the capsule's
    // radius of 0.3. It walks right through the body's place, so any push would show.
    body.GetTransform().SetPosition({-4.0f, 0.0f, -4.55f});
    auto& rigidbody = body.AddComponent<engine::Rigidbody>();
    // Only rotation is frozen. The body stays upright but can still be moved, which the test
    // depends on.
    rigidbody.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto& capsule = body.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    // Half the height of 1.8, so that the capsule's lower end is at the object's origin, on the
    // floor.
    capsule.SetCenter({0.0f, 0.9f, 0.0f});
    // The body settles on the floor first, so that its own landing is not mistaken for a shove.
    Step(5);
    const glm::vec3 standing = body.GetTransform().Position();

    const std::vector<glm::vec3> points = {{-6.0f, 0.0f, -4.4f}, {-1.0f, 0.0f, -4.4f}};
    EnemyCharacterController& resident = MakeResident({-6.0f, 0.0f, -4.4f}, 90.0f, points, 1);
    StartResident(resident);
    // Thirty frames of 0.25 make 7.5 seconds of walking.
    for (int frame = 0; frame < 30; ++frame) world.Step(0.25f);  // long frames: big steps of the agent
    EXPECT_LT(glm::length(body.GetTransform().Position() - standing), 0.05f);
}

// --- Sight --------------------------------------------------------------------------------------

class ResidentSightTest : public ResidentTest {
  protected:
    // The watcher gets no points and so stands still. The cone's apex stays where it is, and
    // placements within a test are measured from the same spot.
    void SetUp() override {
        watcher = &MakeResident({-5.0f, 0.0f, -3.0f}, 90.0f);  // looks along +X at the inner wall
        StartResident(*watcher);
        Step(2);
    }
    /// The burglar at `distance` from the cone's apex, `degrees` off the resident's facing.
    void PlaceFromApex(float degrees, float distance) {
        const engine::Transform& apex = watcher->GetFieldOfView()->GetTransform();
        // The 90 is the watcher's own yaw from SetUp, and the two must agree. At 0 degrees the
        // direction is (1, 0, 0), straight ahead. At 30 degrees the yaw is 120, the direction
        // about (0.87, 0, -0.5), and a distance of 3 gives an offset of about (2.6, 0, -1.5). The
        // apex's height is dropped to put the burglar on the floor.
        const float yaw = glm::radians(90.0f + degrees);
        PlaceBurglar(apex.Position() * glm::vec3(1, 0, 1) +
                     glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * distance);
    }
    EnemyCharacterController* watcher = nullptr;
};

TEST_F(ResidentSightTest, SeesInsideHalfItsAngleAndItsReachUnlessAWallIsInBetween) {
    // Half of 60 degrees is 30, and the edge itself does not count: 29.5 is seen, 30 on either
    // side is not. At 4.95 the burglar is within the reach of 5 but past the wall's face at 4.7,
    // so it is the wall that hides him.
    struct Case {
        const char* name;
        float degrees;
        float distance;
        bool seen;
    };
    // The template's cone: 60 degrees wide, 5 units deep. The inner wall's face is 4.7 ahead.
    const Case cases[] = {
        {"straight ahead", 0.0f, 3.0f, true},
        {"just inside half the angle", 29.5f, 3.0f, true},
        {"exactly at half the angle", 30.0f, 3.0f, false},
        {"exactly at half the angle, other side", -30.0f, 3.0f, false},
        {"behind", 180.0f, 1.5f, false},
        {"beyond the reach", 10.0f, 5.6f, false},
        {"behind the inner wall", 0.0f, 4.95f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ends by taking the burglar away, which reports a loss if he was seen.
        // Clearing here keeps that report out of this case's count.
        sightings.clear();
        PlaceFromApex(c.degrees, c.distance);
        Step(3);
        EXPECT_EQ(watcher->IsSeeingPlayer(), c.seen);
        ASSERT_EQ(sightings.size(), c.seen ? 1u : 0u);
        if (c.seen) {
            EXPECT_EQ(sightings[0].enemy, watcher);
            EXPECT_EQ(sightings[0].player, Player());
            EXPECT_TRUE(sightings[0].state);
        }
        // Sightings are reported on a change, not per frame. Without leaving the cone in between,
        // the second seen case would raise nothing new and its count would be 0 instead of 1.
        PlaceBurglar({0.0f, 0.0f, 40.0f});
        Step(3);
    }
}

TEST_F(ResidentSightTest, TheConeTurnsRedOnASightingRaisesNoRepeatAndWhiteAgainWhenLost) {
    PlaceFromApex(0.0f, 3.0f);
    Step(3);
    EXPECT_EQ(watcher->GetFieldOfView()->CurrentColor(), EnemyCharacterController::kSeeingColor);
    PlaceFromApex(10.0f, 2.0f);  // still inside
    Step(30);
    ASSERT_EQ(sightings.size(), 1u);
    // 80 degrees is far outside the half angle of 30, though still near. The loss arrives as a
    // second entry in the same list, with its state false.
    PlaceFromApex(80.0f, 2.0f);
    Step(3);
    ASSERT_EQ(sightings.size(), 2u);
    EXPECT_FALSE(sightings[1].state);
    EXPECT_EQ(watcher->GetFieldOfView()->CurrentColor(), EnemyCharacterController::kCalmColor);
}

TEST_F(ResidentSightTest, SeveralCollidersOfTheBurglarAreOneSighting) {
    // The bag is a child of the burglar, so it moves with him when he is placed. It has a collider
    // of its own on the Player layer, which makes it a target of its own for the cone.
    engine::GameObject& bag = world.CreateGameObject("Bag", &burglar->GetTransform());
    bag.SetLayer(Project::GameLayers::Player);
    bag.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.3f});
    bag.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
    PlaceFromApex(0.0f, 3.0f);
    Step(3);
    // The cone counts colliders while the resident reports the burglar as one player, hence two
    // targets but one sighting.
    ASSERT_EQ(watcher->GetFieldOfView()->VisibleTargets().size(), 2u) << "the cone sees two parts";
    EXPECT_EQ(sightings.size(), 1u) << "one sighting for the stage";

    // The sighting has to last as long as one part is still visible. Only when the bag leaves too
    // is a loss reported, and just once.
    burglar->GetComponent<engine::CapsuleCollider>()->SetEnabled(false);  // only the bag is seen now
    Step(3);
    EXPECT_EQ(sightings.size(), 1u) << "still seen: nothing is lost";
    PlaceBurglar({0.0f, 0.0f, 40.0f});
    Step(3);
    ASSERT_EQ(sightings.size(), 2u);
    EXPECT_FALSE(sightings[1].state);
}

// --- Traps --------------------------------------------------------------------------------------

TEST_F(ResidentTest, ASeatedResidentSitsOnTheToiletForGoodAndSeesOnlyHalfAsFar) {
    const std::vector<glm::vec3> points = {{-6.0f, 0.0f, 4.0f}, {-6.0f, 0.0f, -4.0f}};
    EnemyCharacterController& resident = MakeResident({-6.0f, 0.0f, 4.0f}, 0.0f, points, 1);
    StartResident(resident);
    StepSeconds(1.0f);
    // The seat is 2 units to the side of the path at x = -6, so reaching it means being moved
    // there, not walking past it.
    auto& toilet =
        MakeTrap<TrapStunInteractiveItem>(EInteractiveItemId::TRAP_STUN_TOILET, {-4.0f, 0.0f, 0.0f});
    resident.InvokeInteractiveItem(&toilet);
    EXPECT_LT(Distance(resident.GetTransform().Position(), {-4.0f, 0.0f, 0.0f}), 1e-4f)
        << "moved onto the seat";
    EXPECT_TRUE(Flag(resident, "sitting"));
    EXPECT_TRUE(resident.IsStunned());
    EXPECT_FLOAT_EQ(resident.GetFieldOfView()->RadiusFactor(), 0.5f);
    EXPECT_GT(glm::dot(toilet.GetTransform().Forward(), resident.GetTransform().Forward()), 0.999f)
        << "the seat turns the way the resident faces";

    // Facing -Z from the seat: 2 units ahead is within the halved reach, 3.5 is not.
    const glm::vec3 seat = resident.GetFieldOfView()->GetTransform().Position() * glm::vec3(1, 0, 1);
    const glm::vec3 ahead = resident.GetTransform().Forward();
    // The full reach is 5 and the factor 0.5 makes it 2.5. At 3.5 he would be seen by a resident
    // that is not stunned, so silence here shows that the factor is applied.
    PlaceBurglar(seat + ahead * 3.5f);
    StepSeconds(0.2f);
    EXPECT_TRUE(sightings.empty());
    PlaceBurglar(seat + ahead * 2.0f);
    StepSeconds(0.2f);
    ASSERT_EQ(sightings.size(), 1u) << "a stunned resident still sees, nearer";
    EXPECT_TRUE(sightings[0].state);

    StepSeconds(8.0f);
    EXPECT_LT(Distance(resident.GetTransform().Position(), {-4.0f, 0.0f, 0.0f}), 1e-3f) << "stays seated";
    EXPECT_TRUE(Flag(resident, "sitting"));
}

TEST_F(ResidentTest, ASlipOnABananaDownsItForAWhileWithShorterSightThenItWalksOn) {
    const std::vector<glm::vec3> points = {{-6.0f, 0.0f, 4.0f}, {-6.0f, 0.0f, -4.0f}};
    EnemyCharacterController& resident = MakeResident({-6.0f, 0.0f, 4.0f}, 0.0f, points, 1);
    StartResident(resident);
    StepSeconds(1.0f);
    auto& banana = MakeTrap<TrapStunInteractiveItem>(EInteractiveItemId::TRAP_STUN_BANANA, {});
    // For a stun trap the force is a single number that becomes the sight factor: 0.4 cuts the
    // reach of 5 to 2. A force trap's _force is a vector, the push itself.
    banana._force = 0.4f;
    resident.InvokeInteractiveItem(&banana);
    const glm::vec3 down = resident.GetTransform().Position();
    EXPECT_TRUE(Flag(resident, "sitting"));
    EXPECT_FLOAT_EQ(resident.GetFieldOfView()->RadiusFactor(), 0.4f);

    // The waits are taken from the resident's own stun time, so they follow when it is changed.
    // The first ends 0.2 seconds before the stun does, the next 0.8 seconds after it, which leaves
    // time to get up and walk 0.3 units.
    StepSeconds(resident._slipStunTime - 0.2f);
    EXPECT_LT(Distance(resident.GetTransform().Position(), down), 1e-3f) << "down where it slipped";
    EXPECT_TRUE(resident.IsStunned());
    StepSeconds(1.0f);
    EXPECT_FALSE(resident.IsStunned());
    EXPECT_FALSE(Flag(resident, "sitting"));
    EXPECT_FLOAT_EQ(resident.GetFieldOfView()->RadiusFactor(), 1.0f);
    EXPECT_LT(resident.GetTransform().Position().z, down.z - 0.3f) << "walks on to its point";
}

TEST_F(ResidentTest, AResidentWhoRaisedTheAlarmStaysPutAfterItsSlip) {
    const std::vector<glm::vec3> points = {{-6.0f, 0.0f, 4.0f}, {-6.0f, 0.0f, -4.0f}};
    EnemyCharacterController& resident = MakeResident({-6.0f, 0.0f, 4.0f}, 0.0f, points, 1);
    StartResident(resident);
    StepSeconds(1.0f);
    auto& banana = MakeTrap<TrapStunInteractiveItem>(EInteractiveItemId::TRAP_STUN_BANANA, {});
    resident.InvokeInteractiveItem(&banana);
    // The alarm is raised while the resident is still down. The stun then ends as usual and the
    // sitting flag clears, but the walk to the next point must not resume.
    resident.SetAlarmState(true);
    const glm::vec3 down = resident.GetTransform().Position();
    StepSeconds(resident._slipStunTime + 1.0f);
    EXPECT_LT(Distance(resident.GetTransform().Position(), down), 1e-3f);
    EXPECT_TRUE(Flag(resident, "alarm"));
    EXPECT_TRUE(Flag(resident, "defeat"));
    EXPECT_FALSE(Flag(resident, "sitting"));
}

TEST_F(ResidentTest, TrapsOfKindsAResidentDoesNotKnowDoNothing) {
    EnemyCharacterController& resident = MakeResident({-5.0f, 0.0f, -3.0f}, 90.0f);
    StartResident(resident);
    Step(2);
    // Each trap's type and id are crossed: a kill id on a stun trap, a stun id on a force trap.
    // Both lie away from the resident, so being moved onto one would show in the final distance. A
    // null item has to be ignored as well.
    auto& oddStun = MakeTrap<TrapStunInteractiveItem>(EInteractiveItemId::TRAP_KILL_BANANA, {-3, 0, 3});
    auto& oddForce = MakeTrap<TrapForceInteractiveItem>(EInteractiveItemId::TRAP_STUN_TOILET, {-3, 0, 3});
    resident.InvokeInteractiveItem(&oddStun);
    resident.InvokeInteractiveItem(&oddForce);
    resident.InvokeInteractiveItem(nullptr);
    Step(5);
    EXPECT_FALSE(resident.IsStunned());
    EXPECT_FALSE(resident.IsKilled());
    EXPECT_LT(Distance(resident.GetTransform().Position(), {-5.0f, 0.0f, -3.0f}), 1e-3f);
}

TEST_F(ResidentTest, AThrownResidentFliesAsARagdollOnTheDeadBodyLayerAndTakesNoSightingBack) {
    EnemyCharacterController& resident = MakeResident({-5.0f, 0.0f, -3.0f}, 90.0f);
    StartResident(resident);
    // Three units straight ahead, within the cone's reach of 5. The burglar has to be seen first,
    // because the test is about what becomes of that sighting after the throw.
    PlaceBurglar({-2.0f, 0.0f, -3.0f});
    Step(3);
    ASSERT_EQ(sightings.size(), 1u);
    RagdollRig rig(resident.GetGameObject());
    const glm::vec3 before = rig.RootTransform().Position();

    auto& catapult = MakeTrap<TrapForceInteractiveItem>(EInteractiveItemId::TRAP_KILL_CATAPULT, {});
    // The resident faces +X, so a throw along +Z shows that the catapult's force is used as it
    // stands, unlike the banana's, which follows the facing.
    catapult._force = {0.0f, 250.0f, 250.0f};  // up and towards +Z, whatever the resident faces
    resident.InvokeInteractiveItem(&catapult);
    EXPECT_TRUE(resident.IsKilled());
    EXPECT_TRUE(rig.controller->IsActive());
    // The list is kept for the check after the restart, so the same objects must come back to the
    // living layer.
    std::vector<engine::Transform*> figure;
    resident.GetGameObject().GetComponentsInChildren(figure, true);
    for (const engine::Transform* t : figure)
        ASSERT_EQ(t->GetGameObject().Layer(), Project::GameLayers::DeadBody) << t->GetGameObject().Name();
    EXPECT_FALSE(resident.GetFieldOfView()->Enabled());
    EXPECT_FALSE(resident.GetEnemyMoveController()->Enabled());
    EXPECT_FALSE(resident.GetEnemyAnimatorController()->GetAnimator()->Enabled());

    float highest = before.y;
    // Stepping frame by frame catches the top of the flight. The body may already be falling again
    // when the 30 frames are over.
    for (int frame = 0; frame < 30; ++frame) {
        Step(1);
        highest = std::max(highest, rig.RootTransform().Position().y);
    }
    EXPECT_GT(rig.RootTransform().Position().z, before.z + 1.0f) << "thrown along +Z";
    EXPECT_GT(highest, before.y + 0.3f) << "and up";
    StepSeconds(2.0f);
    // The field of view is off once the resident is killed, so nothing reports a loss and the
    // colour stays as it was.
    EXPECT_EQ(sightings.size(), 1u) << "no loss of sight: the sighting still counts";
    EXPECT_EQ(resident.GetFieldOfView()->CurrentColor(), EnemyCharacterController::kSeeingColor);
    EXPECT_GT(rig.RootTransform().Position().y, -0.5f) << "lands on the floor, not through it";

    // A restart stands it up again, on the living layer, and reports the old sighting lost.
    resident.Restart(true);
    resident.SetActive(true);
    ASSERT_EQ(sightings.size(), 2u);
    EXPECT_FALSE(sightings[1].state);
    EXPECT_FALSE(rig.controller->IsActive());
    // The ragdoll moved this transform away during the flight, so the restart has to put it back
    // exactly, not just near.
    EXPECT_EQ(rig.RootTransform().LocalPosition(), glm::vec3(0.0f));
    for (const engine::Transform* t : figure)
        ASSERT_EQ(t->GetGameObject().Layer(), Project::GameLayers::Enemy);
    EXPECT_EQ(resident.GetFieldOfView()->CurrentColor(), EnemyCharacterController::kCalmColor);
}

TEST_F(ResidentTest, ABananaThrowsAlongTheResidentsFacing) {
    EnemyCharacterController& resident = MakeResident({-5.0f, 0.0f, -3.0f}, 90.0f);  // faces +X
    StartResident(resident);
    Step(2);
    RagdollRig rig(resident.GetGameObject());
    const glm::vec3 before = rig.RootTransform().Position();
    auto& banana = MakeTrap<TrapForceInteractiveItem>(EInteractiveItemId::TRAP_KILL_BANANA, {});
    // Equal components make the scaling visible. With the facing (1, 0, 0) the push becomes (250,
    // 0, 0), so the upward part is lost along with the sideways one.
    banana._force = {250.0f, 250.0f, 250.0f};
    // The velocity is compared right after this call, before another step, so gravity and contacts
    // have not changed it yet. It is the push divided by the root's mass.
    resident.InvokeInteractiveItem(&banana);
    // The push is the trap's force scaled by the facing, component by component: along +X only.
    EXPECT_LT(glm::length(rig.Root().Velocity() - glm::vec3(250.0f, 0.0f, 0.0f) / rig.Root().Mass()), 1e-3f);
    StepSeconds(0.25f);
    const glm::vec3 moved = rig.RootTransform().Position() - before;
    EXPECT_GT(moved.x, 0.5f) << "forward along its facing";
    EXPECT_LT(std::abs(moved.z), 0.3f) << "nothing across it";
}

}  // namespace
}  // namespace Corvane::GameWorld
