#include "PhysicsTestSupport.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

class TriggerTest : public PhysicsTest {
  protected:
    /// A 2 x 2 x 2 trigger box at the origin with a log.
    BoxCollider& Zone(const std::string& name = "Zone", const glm::vec3& position = {0, 0, 0}) {
        BoxCollider& zone = Box(name, position, {2, 2, 2});
        zone.SetTrigger(true);
        zone.GetGameObject().AddComponent<TriggerLog>(lines);
        return zone;
    }
    /// A ball with a log; with `speed` it is a gravity-free body moving along +X.
    SphereCollider& Ball(const std::string& name, const glm::vec3& position, float speed = 0.0f) {
        SphereCollider& ball = Sphere(name, position, 0.25f);
        ball.GetGameObject().AddComponent<TriggerLog>(lines);
        if (speed != 0.0f) {
            auto& body = ball.GetGameObject().AddComponent<Rigidbody>();
            body.SetUseGravity(false);
            body.SetVelocity({speed, 0, 0});
        }
        return ball;
    }
    // Hands over the log and leaves it empty, so each expectation covers only what was written
    // since the previous call.
    Lines Take() { return std::exchange(lines, {}); }
};

TEST_F(TriggerTest, BodyPassingThroughEntersAndExitsOnce) {
    Zone();
    // Contact starts where the surfaces meet: the zone's face at -1 less the radius 0.25 gives x =
    // -1.25. That is 1.75 from the start, or 0.35 s at speed 5.
    Ball("Ball", {-3, 0, 0}, 5.0f);
    Steps(20);  // reaches the zone at x = -1.25 after 0.35 s
    EXPECT_EQ(Take(), (Lines{"Zone enter:Ball", "Ball enter:Zone"}));
    Steps(25);  // leaves it at x = 1.25 after 0.85 s
    EXPECT_EQ(Take(), (Lines{"Zone exit:Ball", "Ball exit:Zone"}));
    Steps(20);
    EXPECT_TRUE(lines.empty());
}

// Along +X, the trigger's surface and the other's are `gap` apart: a negative gap overlaps, and a
// gap of minus both extents puts their centres together.
TEST_F(TriggerTest, ShapesOfEveryKindMeetExactlyWhenTheyTouch) {
    enum class Kind { Sphere, Box, Capsule };
    auto make = [this](Kind kind, const std::string& name, float x) -> Collider& {
        switch (kind) {
            case Kind::Sphere:
                return Sphere(name, {x, 0, 0}, 0.5f);
            case Kind::Box:
                return Box(name, {x, 0, 0}, {1, 1, 1});
            case Kind::Capsule: {
                auto& capsule = Object(name, {x, 0, 0}).AddComponent<CapsuleCollider>();
                capsule.SetRadius(0.3f);
                capsule.SetHeight(2.0f);
                return capsule;
            }
        }
        return Sphere(name, {x, 0, 0}, 0.5f);
    };
    auto extent = [](Kind kind) { return kind == Kind::Capsule ? 0.3f : 0.5f; };
    const Kind kinds[] = {Kind::Sphere, Kind::Box, Kind::Capsule};
    for (Kind zoneKind : kinds) {
        for (Kind otherKind : kinds) {
            for (float gap : {0.02f, -0.02f, -0.3f, -(extent(zoneKind) + extent(otherKind))}) {
                SCOPED_TRACE(testing::Message() << "kinds " << static_cast<int>(zoneKind) << " and "
                                                << static_cast<int>(otherKind) << ", gap " << gap);
                Collider& zone = make(zoneKind, "Zone", 0.0f);
                zone.SetTrigger(true);
                zone.GetGameObject().AddComponent<TriggerLog>(lines);
                Collider& other = make(otherKind, "Other", extent(zoneKind) + extent(otherKind) + gap);
                Steps(1);
                EXPECT_EQ(Take(), gap < 0 ? Lines{"Zone enter:Other"} : Lines{});
                world.DestroyImmediate(zone.GetGameObject());
                world.DestroyImmediate(other.GetGameObject());
                Take();
            }
        }
    }
}

TEST_F(TriggerTest, ReportsGoOutSortedByCreation) {
    Zone("ZoneA", {0, 0, 0});
    Ball("Ball1", {0.5f, 0, 0});
    Zone("ZoneB", {0.5f, 0, 0});
    Ball("Ball2", {0, 0, 0});
    Steps(1);
    // Pairs are ordered by their earlier member, then by the later one, and within a pair the
    // earlier object hears first. Ball1 was made before ZoneB, so their pair begins with Ball1.
    // The two balls are both solid and give no lines, which leaves five pairs and ten lines.
    EXPECT_EQ(Take(),
              (Lines{"ZoneA enter:Ball1", "Ball1 enter:ZoneA", "ZoneA enter:ZoneB", "ZoneB enter:ZoneA",
                     "ZoneA enter:Ball2", "Ball2 enter:ZoneA", "Ball1 enter:ZoneB", "ZoneB enter:Ball1",
                     "ZoneB enter:Ball2", "Ball2 enter:ZoneB"}));
}

// A ball resting in the zone, then one thing happens; the exit is reported at once, once.
TEST_F(TriggerTest, ExitWhenTheOverlapStopsExisting) {
    struct Case {
        const char* name;
        std::function<void(TriggerTest&, BoxCollider& zone, SphereCollider& ball)> act;
        Lines expected;
    };
    // Disabling a collider leaves its object active, so both sides hear the exit. Deactivating the
    // object silences its own log, and only the other side hears. Immediate destruction still
    // tells the dying ball.
    const std::vector<Case> cases = {
        {"ball collider disabled",
         [](TriggerTest&, BoxCollider&, SphereCollider& ball) { ball.SetEnabled(false); },
         {"Zone exit:Ball", "Ball exit:Zone"}},
        {"zone collider disabled",
         [](TriggerTest&, BoxCollider& zone, SphereCollider&) { zone.SetEnabled(false); },
         {"Zone exit:Ball", "Ball exit:Zone"}},
        {"ball deactivated",
         [](TriggerTest&, BoxCollider&, SphereCollider& ball) { ball.GetGameObject().SetActive(false); },
         {"Zone exit:Ball"}},
        {"zone deactivated",
         [](TriggerTest&, BoxCollider& zone, SphereCollider&) { zone.GetGameObject().SetActive(false); },
         {"Ball exit:Zone"}},
        {"ball destroyed now",
         [](TriggerTest& t, BoxCollider&, SphereCollider& ball) {
             t.world.DestroyImmediate(ball.GetGameObject());
         },
         {"Zone exit:Ball", "Ball exit:Zone"}},
        {"zone switched to solid",
         [](TriggerTest&, BoxCollider& zone, SphereCollider&) { zone.SetTrigger(false); },
         {"Zone exit:Ball", "Ball exit:Zone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider& zone = Zone();
        SphereCollider& ball = Ball("Ball", {0.2f, 0, 0});
        Steps(1);
        ASSERT_EQ(Take(), (Lines{"Zone enter:Ball", "Ball enter:Zone"}));
        c.act(*this, zone, ball);
        EXPECT_EQ(Take(), c.expected);
        Steps(3);
        EXPECT_TRUE(Take().empty());  // no second exit, no enter again
        world.DestroyImmediate(zone.GetGameObject());
        // The ball may already be destroyed or inactive here, so it is looked up anew instead of
        // through `ball`, which dangles after the immediate destruction.
        std::vector<SphereCollider*> balls;
        world.FindAll(balls, true);
        for (SphereCollider* b : balls) world.DestroyImmediate(b->GetGameObject());
        Take();
    }
}

// Switches another collider off when its object hears of an exit.
class SwitchOffOnExit final : public Component {
  public:
    explicit SwitchOffOnExit(Collider& target) : target_(target) {}

  protected:
    void OnTriggerExit(Collider&) override { target_.SetEnabled(false); }

  private:
    Collider& target_;
};

TEST_F(TriggerTest, AnExitReceiverSwitchingAnotherColliderOffGetsItsExitsToo) {
    // Two zones, a ball in each; the first ball hears of its exit and switches the second zone
    // off, whose exits go out while the first zone's are still being delivered.
    BoxCollider& first = Zone("First", {0, 0, 0});
    BoxCollider& second = Zone("Second", {10, 0, 0});
    SphereCollider& ballA = Ball("BallA", {0.2f, 0, 0});
    Ball("BallB", {10.2f, 0, 0});
    ballA.GetGameObject().AddComponent<SwitchOffOnExit>(second);
    Steps(1);
    Take();
    first.SetEnabled(false);
    EXPECT_EQ(Take(),
              (Lines{"First exit:BallA", "BallA exit:First", "Second exit:BallB", "BallB exit:Second"}));
    Steps(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, DeferredDestroyReportsAtTheFramesEnd) {
    Zone();
    SphereCollider& ball = Ball("Ball", {0, 0, 0});
    Steps(1);
    Take();
    world.Destroy(ball.GetGameObject());
    // The call itself logs nothing, unlike DestroyImmediate; the exits come with the next step.
    EXPECT_TRUE(lines.empty());
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Zone exit:Ball", "Ball exit:Zone"}));
}

TEST_F(TriggerTest, SwitchingToTriggerInsideEntersOnTheNextStep) {
    Box("Wall", {0, 0, 0}, {2, 2, 2}).GetGameObject().AddComponent<TriggerLog>(lines);
    SphereCollider& ball = Ball("Ball", {0, 0, 0});
    Steps(2);
    EXPECT_TRUE(lines.empty());  // solid against solid says nothing
    ball.SetTrigger(true);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Wall enter:Ball", "Ball enter:Wall"}));
}

TEST_F(TriggerTest, ColliderOnAChildAlsoTellsItsBody) {
    GameObject& player = Object("Player", {0, 0, 0});
    player.AddComponent<Rigidbody>().SetKinematic(true);
    player.AddComponent<TriggerLog>(lines);
    auto& sensor = Object("Sensor", {0, 0, 0}, &player.GetTransform()).AddComponent<SphereCollider>();
    sensor.SetRadius(1.0f);
    sensor.SetTrigger(true);
    Box("Guard", {5, 0, 0}, {1, 1, 1}).GetGameObject().AddComponent<TriggerLog>(lines);
    Steps(1);
    EXPECT_TRUE(lines.empty());
    player.GetTransform().SetPosition({4.5f, 0, 0});  // the sensor rides along
    Steps(1);
    // The parent with the body receives the report although the collider sits on its child, while
    // Guard is given the child's name. At 4.5 the sphere of radius 1 reaches to 5.5 and overlaps
    // Guard, whose near face is at 4.5.
    EXPECT_EQ(Take(), (Lines{"Player enter:Guard", "Guard enter:Sensor"}));
}

TEST_F(TriggerTest, LayersThatDoNotCollideReportNothing) {
    Zone().GetGameObject().SetLayer(3);
    Ball("Ball", {0, 0, 0}).GetGameObject().SetLayer(5);
    physics.SetLayerCollision(3, 5, false);
    Steps(2);
    EXPECT_TRUE(lines.empty());
    // The layers are given in the opposite order to the call above and must address the same
    // setting.
    physics.SetLayerCollision(5, 3, true);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Zone enter:Ball", "Ball enter:Zone"}));
}

// Zones on a layer that meets neither itself nor the walls, crowded on one spot with a ball and a
// two-part cart among them: every zone meets every solid part, and the pass looks at a number of
// candidates that grows with the crowd, not with its pairs (a few, or the whole crowd per solid).
TEST_F(TriggerTest, ACrowdOfTriggersThatMeetOnlySolidsIsFoundInWorkInProportionToIt) {
    constexpr int kZoneLayer = 14;
    constexpr int kSolidLayer = 5;
    physics.SetLayerCollision(kZoneLayer, kZoneLayer, false);
    physics.SetLayerCollision(kZoneLayer, 0, false);
    for (const int zones : {3, 2000}) {
        SCOPED_TRACE(zones);
        std::vector<GameObject*> made;
        for (int i = 0; i < zones; ++i) {
            BoxCollider& zone = Box("Zone", {0.0001f * static_cast<float>(i), 0, 0}, {2, 2, 2}, kZoneLayer);
            zone.SetTrigger(true);
            made.push_back(&zone.GetGameObject());
        }
        made.push_back(&Box("Wall", {0, 0, 0}, {1, 1, 1}).GetGameObject());
        SphereCollider& ball = Sphere("Ball", {0, 0, 0}, 0.25f, kSolidLayer);
        ball.GetGameObject().AddComponent<TriggerLog>(lines);
        made.push_back(&ball.GetGameObject());
        GameObject& cart = Object("Cart", {0, 0, 0});
        cart.SetLayer(kSolidLayer);
        cart.AddComponent<Rigidbody>().SetKinematic(true);
        cart.AddComponent<TriggerLog>(lines);
        for (const float x : {-0.3f, 0.3f}) {
            GameObject& part = Object("Part", {x, 0, 0}, &cart.GetTransform());
            part.SetLayer(kSolidLayer);
            part.AddComponent<SphereCollider>().SetRadius(0.2f);
        }
        made.push_back(&cart);
        Steps(3);  // as each part of a new body settles in
        const Lines seen = Take();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "Ball enter:Zone"), zones);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "Cart enter:Zone"), 2 * zones) << "once per part";
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(3 * zones)) << "the wall meets no zone";
        EXPECT_LE(physics.LastStepTriggerCandidates(), static_cast<std::size_t>(10 * zones + 100));
        for (GameObject* object : made) world.DestroyImmediate(*object);
        Take();
    }
}

TEST_F(TriggerTest, EachPartOfABodyIsItsOwnPair) {
    Zone();
    GameObject& cart = Object("Cart", {0, 0, 0});
    cart.AddComponent<Rigidbody>().SetKinematic(true);
    Object("Front", {0.5f, 0, 0}, &cart.GetTransform()).AddComponent<SphereCollider>().SetRadius(0.2f);
    Object("Back", {-0.5f, 0, 0}, &cart.GetTransform()).AddComponent<SphereCollider>().SetRadius(0.2f);
    cart.AddComponent<TriggerLog>(lines);
    Steps(3);
    // Cart is told twice because two of its colliders entered, once for each pair, and the further
    // steps repeat nothing.
    EXPECT_EQ(Take(), (Lines{"Zone enter:Front", "Cart enter:Zone", "Zone enter:Back", "Cart enter:Zone"}));
    // Front moves to 1.9 and spans 1.7 to 2.1, beyond the zone's face at 1. Back moves to 0.9 and
    // spans 0.7 to 1.1, so it still overlaps.
    cart.GetTransform().SetPosition({1.4f, 0, 0});  // the back part stays inside
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Zone exit:Front", "Cart exit:Zone"}));
}

// Overlapping triggers on bodies of their own that nobody hears, as a figure's limbs are: no pass
// looks around them, what is heard still meets them whichever was made first, and a listener that
// arrives hears the overlaps from then on.
TEST_F(TriggerTest, TriggersNobodyHearsAreLookedForOnlyByWhatIsHeard) {
    std::vector<BoxCollider*> limbs;
    for (int i = 0; i < 100; ++i) {
        BoxCollider& limb =
            Box("Limb" + std::to_string(i), {0.11f * static_cast<float>(i), 0, 0}, {0.5f, 0.5f, 0.5f});
        limb.SetTrigger(true);
        limb.GetGameObject().AddComponent<Rigidbody>().SetKinematic(true);
        limbs.push_back(&limb);
    }
    Box("Crate", {0, 0, 0}, {0.2f, 0.2f, 0.2f});  // a solid nobody hears either
    Steps(2);
    EXPECT_EQ(physics.LastStepTriggerCandidates(), 0u);
    Zone("Zone", {12.05f, 0, 0});  // around the last limb only
    Ball("Ball", {-0.45f, 0, 0});  // at the first limb only
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Ball enter:Limb0", "Zone enter:Limb99"}));
    EXPECT_LE(physics.LastStepTriggerCandidates(), 10u) << "the zone's and the ball's walks alone";
    limbs[50]->GetGameObject().AddComponent<TriggerLog>(lines);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Limb50 enter:Limb46", "Limb50 enter:Limb47", "Limb50 enter:Limb48",
                             "Limb50 enter:Limb49", "Limb50 enter:Limb51", "Limb50 enter:Limb52",
                             "Limb50 enter:Limb53", "Limb50 enter:Limb54"}));
    limbs[99]->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Zone exit:Limb99"}));
}

}  // namespace
}  // namespace engine::test
