// Queries pass broad-phase entries by the layers kept beside them; these tests change what an
// object holds in the ways a query could then miss it, and ask again without a step.

#include "PhysicsTestSupport.hpp"

#include "engine/physics/RayRegion.hpp"

#include <array>
#include <functional>
#include <string>

namespace engine::test {
namespace {

// Look, Gather and the direct ray casts below mask kSought alone, so a collider on kOther must
// stay unseen by them.
constexpr int kOther = 1;
constexpr int kSought = 2;
constexpr TriggerInteraction kWithTriggers = TriggerInteraction::Collide;

// Two choices combined: solid or trigger, and standing alone or hanging under a kinematic body.
enum class Kind { Static, Trigger, BodyPart, BodyTrigger };

// The text also names the boxes Make creates, so names repeat within a test; Look therefore
// compares collider addresses.
const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Static:
            return "static";
        case Kind::Trigger:
            return "trigger";
        case Kind::BodyPart:
            return "body part";
        case Kind::BodyTrigger:
            return "trigger on a body";
    }
    return "?";
}

/// Which queries on a layer found the collider.
struct Found {
    bool overlap = false;
    bool ray = false;
    bool rayAll = false;
    bool region = false;  // a ray through a region gathered before the change

    // All and None are not opposites. If a change reaches three of the queries but not the fourth,
    // both are false, so either expectation catches a single stale query, and Text shows which
    // one.
    bool All() const { return overlap && ray && rayAll && region; }
    bool None() const { return !overlap && !ray && !rayAll && !region; }
    std::string Text() const {
        return std::string("overlap ") + (overlap ? "1" : "0") + ", ray " + (ray ? "1" : "0") +
               ", all hits " + (rayAll ? "1" : "0") + ", region " + (region ? "1" : "0");
    }
};

class QueryLayersTest : public PhysicsTest {
  public:
    /// A unit box at (x, 0, 0); a body's parts and triggers hang under a kinematic body there.
    BoxCollider& Make(Kind kind, float x, int layer) {
        const bool trigger = kind == Kind::Trigger || kind == Kind::BodyTrigger;
        BoxCollider& box = Box(NameOf(kind), {x, 0, 0}, {1, 1, 1}, layer);
        box.SetTrigger(trigger);
        if (kind == Kind::BodyPart || kind == Kind::BodyTrigger) {
            GameObject& body = Object("body", {x, 0, 0});
            body.AddComponent<Rigidbody>().SetKinematic(true);
            // Box and body are both placed at (x, 0, 0), and Look probes there afterwards, so this
            // relies on SetParent keeping the box's world position.
            box.GetTransform().SetParent(&body.GetTransform());
        }
        return box;
    }

    void Gather(RayRegion& region, float x) {
        // The box spans z from -3 to 3, which holds the whole ray Look casts, from z = -2 to z =
        // 3. It ends 2 units to either side of x, while the tests set their boxes 10 apart, so a
        // neighbour never falls inside.
        region.Gather(physics, {x - 2, -2, -3}, {x + 2, 2, 3}, LayerBit(kSought), kWithTriggers);
    }

    /// Asks on the sought layer, with triggers, along +z through (x, 0, 0).
    Found Look(const Collider& target, float x, RayRegion& region) {
        Found found;
        std::array<Collider*, 16> colliders{};
        const QueryCount overlaps =
            physics.OverlapSphere({x, 0, 0}, 0.2f, colliders, LayerBit(kSought), kWithTriggers);
        // Only the first count slots hold results, and the target may be in any of them.
        for (int i = 0; i < overlaps.count; ++i)
            found.overlap = found.overlap || colliders[static_cast<std::size_t>(i)] == &target;
        const glm::vec3 from(x, 0, -2);
        const glm::vec3 ahead(0, 0, 1);
        RaycastHit hit;
        // The collider is compared only after the cast reports a hit; the order of the two
        // operands matters.
        found.ray = physics.Raycast(from, ahead, 5.0f, hit, LayerBit(kSought), kWithTriggers) &&
                    hit.collider == &target;
        std::array<RaycastHit, 4> hits{};
        const QueryCount all = physics.RaycastAll(from, ahead, 5.0f, hits, LayerBit(kSought), kWithTriggers);
        for (int i = 0; i < all.count; ++i)
            found.rayAll = found.rayAll || hits[static_cast<std::size_t>(i)].collider == &target;
        // No mask or trigger setting is passed, since the region got them in Gather. The hit still
        // holds the earlier ray's result, so without the check on the return value a miss here
        // could pass as a find.
        found.region = region.Raycast(from, ahead, 5.0f, hit) && hit.collider == &target;
        return found;
    }
};

constexpr std::array<Kind, 4> kKinds{Kind::Static, Kind::Trigger, Kind::BodyPart, Kind::BodyTrigger};

TEST_F(QueryLayersTest, AnObjectMovedToAnotherLayerIsFoundThereAtOnce) {
    float x = 0.0f;
    for (Kind kind : kKinds) {
        SCOPED_TRACE(NameOf(kind));
        BoxCollider& box = Make(kind, x, kOther);
        RayRegion region;
        // Gathered while the box is still on kOther. The same region must find the box once its
        // layer changes, and lose it again when it goes back, without gathering anew.
        Gather(region, x);
        EXPECT_TRUE(Look(box, x, region).None()) << Look(box, x, region).Text();

        box.GetGameObject().SetLayer(kSought);
        const Found moved = Look(box, x, region);
        EXPECT_TRUE(moved.All()) << moved.Text();

        box.GetGameObject().SetLayer(kOther);
        const Found back = Look(box, x, region);
        EXPECT_TRUE(back.None()) << back.Text();
        // Boxes stay in the world until the test ends, so the next kind needs a place of its own.
        x += 10.0f;
    }
}

TEST_F(QueryLayersTest, AnObjectRegisteredAnewIsStillFoundOnItsLayer) {
    // Each change takes the object out of the simulation's broad phase or changes what it holds,
    // and puts it back.
    struct Change {
        const char* name;
        std::function<void(BoxCollider&)> apply;
        // Set for changes that need an attached body; the loop below skips them for the two kinds
        // that stand alone.
        bool bodiesOnly;
    };
    const std::array<Change, 6> changes{{
        {"switched off and on",
         [](BoxCollider& box) {
             box.SetEnabled(false);
             box.SetEnabled(true);
         },
         false},
        {"its object deactivated and activated",
         [](BoxCollider& box) {
             box.GetGameObject().SetActive(false);
             box.GetGameObject().SetActive(true);
         },
         false},
        {"turned solid or trigger and back",
         [](BoxCollider& box) {
             // IsTrigger is read afresh in each call, so the second undoes the first: a trigger
             // goes solid and then back to trigger.
             box.SetTrigger(!box.IsTrigger());
             box.SetTrigger(!box.IsTrigger());
         },
         false},
        {"resized",
         [](BoxCollider& box) {
             // This change is not undone. The box grows from 0.5 to 0.6 either side of its centre,
             // so the probes at (x, 0, 0) still meet it.
             box.SetSize({1.2f, 1.2f, 1.2f});
         },
         false},
        {"its body made dynamic and kinematic again",
         [](BoxCollider& box) {
             // The pointer is used without a check, which is why this entry is marked for bodies
             // only.
             Rigidbody& body = *box.AttachedRigidbody();
             body.SetKinematic(false);
             body.SetKinematic(true);
         },
         true},
        {"taken off its body", [](BoxCollider& box) { box.GetTransform().SetParent(nullptr); }, true},
    }};
    float x = 0.0f;
    for (const Change& change : changes) {
        for (Kind kind : kKinds) {
            const bool onBody = kind == Kind::BodyPart || kind == Kind::BodyTrigger;
            // Four changes run on all four kinds and two on the body kinds alone, 20 cases in all.
            // A skipped pair leaves x as it was.
            if (change.bodiesOnly && !onBody) continue;
            SCOPED_TRACE(std::string(change.name) + ": " + NameOf(kind));
            BoxCollider& box = Make(kind, x, kSought);
            RayRegion region;
            Gather(region, x);
            // If the box can't be found before the change, the result after it would prove
            // nothing, so the test stops here.
            ASSERT_TRUE(Look(box, x, region).All());
            change.apply(box);
            const Found after = Look(box, x, region);
            EXPECT_TRUE(after.All()) << after.Text();
            x += 10.0f;
        }
    }
}

TEST_F(QueryLayersTest, ABodyIsFoundOnEachLayerOfItsPartsAndOnlyOnThose) {
    GameObject& cart = Object("cart", {0, 0, 0});
    cart.AddComponent<Rigidbody>().SetKinematic(true);
    BoxCollider& near = Box("near", {0, 0, 0}, {1, 1, 1}, kOther);
    near.GetTransform().SetParent(&cart.GetTransform());
    BoxCollider& far = Box("far", {0, 0, 3}, {1, 1, 1}, kSought);
    far.GetTransform().SetParent(&cart.GetTransform());
    RaycastHit hit;
    // The ray meets `near` first, but only `far` is on the sought layer.
    ASSERT_TRUE(physics.Raycast({0, 0, -2}, {0, 0, 1}, 10.0f, hit, LayerBit(kSought)));
    EXPECT_EQ(hit.collider, &far);
    // Now neither part is on kSought. The body must stop answering for that layer, although it
    // still holds both colliders.
    far.GetGameObject().SetLayer(kOther);
    EXPECT_FALSE(physics.Raycast({0, 0, -2}, {0, 0, 1}, 10.0f, hit, LayerBit(kSought)));
    near.GetGameObject().SetLayer(kSought);
    ASSERT_TRUE(physics.Raycast({0, 0, -2}, {0, 0, 1}, 10.0f, hit, LayerBit(kSought)));
    EXPECT_EQ(hit.collider, &near);
    // far is on kOther by now, so switching it off must leave near, and the body's hold on
    // kSought, untouched.
    far.SetEnabled(false);  // the body holds one part less; the other still counts
    ASSERT_TRUE(physics.Raycast({0, 0, -2}, {0, 0, 1}, 10.0f, hit, LayerBit(kSought)));
    EXPECT_EQ(hit.collider, &near);
}

}  // namespace
}  // namespace engine::test
