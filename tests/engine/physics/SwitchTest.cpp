// Colliders switched off and on again, the way pools hand traps and markers out and take them back:
// off, a collider is neither hit nor reported; on, it is found again where its transform is now.
#include "PhysicsTestSupport.hpp"

#include <functional>
#include <utility>

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

// The traps and balls built here write to the same `lines`, as "observer event:other", so a
// comparison checks the order of reports between objects as well as their content.
class SwitchTest : public PhysicsTest {
  protected:
    /// A trap: a 2 x 2 x 2 trigger volume with a log and, on a child, a solid base under it.
    struct Trap {
        // Both pointers refer to components owned by their objects and must not be used once the
        // trap is destroyed. `Object()` goes through `zone`, so that one has to be set first.
        BoxCollider* zone = nullptr;
        BoxCollider* base = nullptr;
        GameObject& Object() const { return zone->GetGameObject(); }
    };
    // The zone spans 1 unit above and below `position`, and the base 1 to 2 units below, so they
    // touch without overlapping. As a child, the base is switched off and on with the trap's
    // object.
    Trap MakeTrap(const glm::vec3& position) {
        Trap trap;
        trap.zone = &Box("Zone", position, {2, 2, 2});
        trap.zone->SetTrigger(true);
        trap.Object().AddComponent<TriggerLog>(lines);
        GameObject& base = Object("Base", position + glm::vec3(0, -1.5f, 0), &trap.Object().GetTransform());
        trap.base = &base.AddComponent<BoxCollider>();
        trap.base->SetSize({2, 1, 2});
        return trap;
    }
    SphereCollider& Ball(const glm::vec3& position) {
        SphereCollider& ball = Sphere("Ball", position, 0.25f);
        ball.GetGameObject().AddComponent<TriggerLog>(lines);
        return ball;
    }
    /// What a ray straight down from `(x, 5, z)` hits first, triggers included.
    std::string HitBelow(float x, float z) {
        RaycastHit hit;
        // Triggers must be included, or a zone that is back in the world would look the same as
        // one that is off.
        if (!physics.Raycast({x, 5, z}, {0, -1, 0}, 20.0f, hit, kAllLayers, TriggerInteraction::Collide))
            return "nothing";
        return hit.collider->GetGameObject().Name();
    }
    // The probe's radius of 0.1 is small enough to test the zone or the base alone. The count is
    // capped by the buffer of 8.
    int Overlapping(const glm::vec3& center) {
        std::vector<Collider*> found(8);
        return physics.OverlapSphere(center, 0.1f, found, kAllLayers, TriggerInteraction::Collide).count;
    }
    // Empties the log as it returns it, so a check sees just the reports since the last call.
    Lines Take() { return std::exchange(lines, {}); }
};

// Each way of switching a trap off and on; every cycle reports as the first one did.
TEST_F(SwitchTest, ASwitchedOffColliderIsNotFoundAndIsAgainWhenSwitchedOn) {
    struct Case {
        const char* name;
        std::function<void(Trap&, bool on)> set;
        // Differs by the way of switching: deactivating the object silences its own log too, so
        // the ball alone reports the exit, while disabling the colliders leaves both logs
        // listening.
        Lines offReports;
    };
    const std::vector<Case> cases = {
        {"object deactivated", [](Trap& t, bool on) { t.Object().SetActive(on); }, {"Ball exit:Zone"}},
        {"colliders disabled",
         [](Trap& t, bool on) {
             t.zone->SetEnabled(on);
             t.base->SetEnabled(on);
         },
         {"Zone exit:Ball", "Ball exit:Zone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trap trap = MakeTrap({0, 0, 0});
        // Off-centre, so the probes at (0.8, 0.5) pass it: it ends at x = 0.45. "nothing" then
        // means that both zone and base are gone.
        SphereCollider& ball = Ball({0.2f, 0, 0});
        Steps(1);
        const Lines entered{"Zone enter:Ball", "Ball enter:Zone"};
        ASSERT_EQ(Take(), entered);
        for (int cycle = 0; cycle < 3; ++cycle) {
            SCOPED_TRACE(cycle);
            c.set(trap, false);
            // No step has run since the switch, so the exits must be reported by the switch
            // itself.
            EXPECT_EQ(Take(), c.offReports);
            EXPECT_FALSE(trap.zone->IsInPhysicsWorld());
            EXPECT_EQ(HitBelow(0.8f, 0.5f), "nothing");
            EXPECT_EQ(Overlapping({0.8f, 0, 0.5f}), 0);
            EXPECT_EQ(Overlapping({0.8f, -1.5f, 0.5f}), 0);
            Steps(3);
            EXPECT_TRUE(Take().empty()) << "no report while off";

            c.set(trap, true);
            EXPECT_TRUE(trap.zone->IsInPhysicsWorld());
            // Queries find the zone at once, before a step; the enter reports below need one.
            EXPECT_EQ(HitBelow(0.8f, 0.5f), "Zone");
            EXPECT_EQ(Overlapping({0.8f, -1.5f, 0.5f}), 1) << "the base";
            Steps(1);
            EXPECT_EQ(Take(), entered);
        }
        world.DestroyImmediate(trap.Object());
        world.DestroyImmediate(ball.GetGameObject());
        // Drops whatever the destruction logged, which would otherwise show up in the next case.
        Take();
    }
}

// What changes while a collider is off takes effect when it is switched on.
TEST_F(SwitchTest, ChangesWhileOffApplyWhenSwitchedOn) {
    struct Case {
        const char* name;
        std::function<void(Trap&)> change;
        float probeX;  // a ray down at (probeX, 0.5) hits the zone after the change
    };
    // The probes lie inside the changed zone: moved to x = 6 it covers 5 to 7, and resized or
    // scaled to a width of 6 it reaches x = 3. At 6.5 and 2.5 the old zone, ending at x = 1, would
    // be missed.
    const std::vector<Case> cases = {
        {"moved",
         [](Trap& t) {
             t.Object().GetTransform().SetPosition({6, 0, 0});
         },
         6.5f},
        {"resized",
         [](Trap& t) {
             t.zone->SetSize({6, 2, 6});
         },
         2.5f},
        {"scaled",
         [](Trap& t) {
             t.Object().GetTransform().SetLocalScale({3, 1, 3});
         },
         2.5f},
        {"made solid", [](Trap& t) { t.zone->SetTrigger(false); }, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trap trap = MakeTrap({0, 0, 0});
        Steps(2);
        trap.Object().SetActive(false);
        c.change(trap);
        Steps(1);
        EXPECT_EQ(HitBelow(c.probeX, 0.5f), "nothing") << "still off";
        trap.Object().SetActive(true);
        EXPECT_EQ(HitBelow(c.probeX, 0.5f), "Zone");
        if (c.probeX > 1.0f) {
            // Checks the old place as well: the moved zone has left it, while the enlarged ones
            // still cover it. The limit of 5 merely separates probe 6.5 from 2.5.
            EXPECT_EQ(HitBelow(0.5f, 0.5f), c.probeX > 5.0f ? "nothing" : "Zone");
        }
        SphereCollider& ball = Ball({c.probeX, 0, 0.5f});
        Steps(1);
        // A zone made solid reports nothing. The log has not been emptied since the trap was
        // built, so a stray report from the switching would fail here too.
        EXPECT_EQ(Take(), (trap.zone->IsTrigger() ? Lines{"Zone enter:Ball", "Ball enter:Zone"} : Lines{}));
        world.DestroyImmediate(trap.Object());
        world.DestroyImmediate(ball.GetGameObject());
        Take();
    }
}

TEST_F(SwitchTest, ABodyFallsWhenItsSupportIsOffAndLandsOnItWhenOn) {
    Trap trap = MakeTrap({0, 0, 0});
    trap.zone->SetEnabled(false);  // only the base (top at y = -1) holds
    GameObject& crate = Object("Crate", {0, 0, 0});
    crate.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    crate.AddComponent<Rigidbody>();
    Steps(100);
    // The base's top at -1 plus the crate's half height of 0.25.
    ExpectNear(crate.GetTransform().Position(), {0, -0.75f, 0}, 0.05f);

    trap.base->SetEnabled(false);
    // At 0.02 s a step this is 0.6 s, enough to fall about 1.8 units. A crate left asleep when its
    // support vanished would stay at -0.75.
    Steps(30);
    EXPECT_LT(crate.GetTransform().Position().y, -1.5f) << "woken and falling";

    // Back under the falling crate, the base catches it again.
    crate.GetTransform().SetPosition({0, 0, 0});
    // The crate has reached roughly 0.6 x 9.81 = 5.9 units/s by now; cleared, it drops from rest
    // as it did the first time.
    crate.GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    trap.base->SetEnabled(true);
    Steps(100);
    ExpectNear(crate.GetTransform().Position(), {0, -0.75f, 0}, 0.05f);
}

TEST_F(SwitchTest, ASwitchedOffBodyStandsStillAndFallsAfreshWhenOn) {
    GameObject& crate = Object("Crate", {0, 3, 0});
    crate.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    Object("Lid", {0, 3.5f, 0}, &crate.GetTransform())
        .AddComponent<BoxCollider>()
        .SetSize({0.5f, 0.5f, 0.5f});
    auto& body = crate.AddComponent<Rigidbody>();
    Steps(10);
    // Ten steps give about -1.96, so there is a real velocity for the switch to clear.
    ASSERT_LT(body.Velocity().y, -1.0f);
    crate.SetActive(false);
    EXPECT_FALSE(body.IsInPhysicsWorld());
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
    const glm::vec3 parkedAt = crate.GetTransform().Position();
    Steps(20);
    ExpectNear(crate.GetTransform().Position(), parkedAt, 1e-6f);
    EXPECT_EQ(HitBelow(0, 0), "nothing");

    crate.GetTransform().SetPosition({0, 3, 0});
    crate.SetActive(true);
    EXPECT_TRUE(body.IsInPhysicsWorld());
    // Found before a step has run, and on top of the crate, so the child part came back with the
    // body.
    EXPECT_EQ(HitBelow(0, 0), "Lid");
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f)) << "nothing kept from before";
    Steps(10);
    EXPECT_LT(crate.GetTransform().Position().y, 2.9f);
    // Free fall from rest for 10 x 0.02 s: 3 - 0.196 = 2.804. A kept velocity of -1.96 would add
    // another 0.39 and fall outside the tolerance.
    EXPECT_NEAR(crate.GetTransform().Position().y, 3.0f - 0.5f * 9.81f * 0.2f * 0.2f, 0.05f);
    EXPECT_EQ(crate.GetComponent<BoxCollider>()->AttachedRigidbody(), &body);
}

TEST_F(SwitchTest, ARestingBodySwitchedOnAgainRestsWhereItWas) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject& crate = Object("Crate", {0, 0.25f, 0});
    crate.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    auto& body = crate.AddComponent<Rigidbody>();
    Steps(150);
    // Needed for the case to mean anything: the body must be switched off while asleep, not while
    // settling.
    ASSERT_TRUE(body.IsSleeping());
    const float rest = crate.GetTransform().Position().y;
    crate.SetActive(false);
    Steps(5);
    crate.SetActive(true);
    float lowest = rest;
    for (int i = 0; i < 30; ++i) {
        Steps(1);
        // Tracks the lowest point over the steps, because a crate that sank and was pushed out
        // again would end at the right height.
        lowest = std::min(lowest, crate.GetTransform().Position().y);
    }
    EXPECT_NEAR(lowest, rest, 0.005f) << "it found the floor at once, not after sinking into it";
}

TEST_F(SwitchTest, ADestroyedSwitchedOffColliderIsGone) {
    Trap trap = MakeTrap({0, 0, 0});
    Steps(1);
    trap.Object().SetActive(false);
    world.DestroyImmediate(trap.Object());
    Steps(1);
    EXPECT_EQ(HitBelow(0.5f, 0.5f), "nothing");
    // A new trap in the same place must be found normally, with nothing of the destroyed one in
    // its way.
    Trap next = MakeTrap({0, 0, 0});
    EXPECT_EQ(HitBelow(0.5f, 0.5f), "Zone");
    EXPECT_TRUE(next.base->IsInPhysicsWorld());
}

}  // namespace
}  // namespace engine::test
