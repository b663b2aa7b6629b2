/*
 * Checks sphere overlap queries against small scenes built with the PhysicsTest helpers. The tests
 * reach the query mainly through Count, which fills one shared buffer, so its entries must be read
 * before the next Count call. The geometry cases use radii just above and just below a known
 * distance; the others cover layer and trigger filtering, the order in which a short buffer fills,
 * changes made without a world step, and odd radii. The longest test runs one list of queries
 * twice, before and after the layers are crowded.
 */
#include "PhysicsTestSupport.hpp"

#include <array>
#include <string>
#include <vector>

namespace engine::test {
namespace {

class OverlapTest : public PhysicsTest {
  protected:
    // The result is reduced to the number of slots filled, so a caller can't learn here that the
    // buffer was too small. Triggers are left out by default; a test that wants them must pass
    // Collide.
    int Count(const glm::vec3& center, float radius, std::uint32_t mask = kAllLayers,
              TriggerInteraction triggers = TriggerInteraction::Ignore) {
        return physics.OverlapSphere(center, radius, buffer, mask, triggers);
    }
    // Its 16 slots cap what Count can return, and only as many leading entries as Count returned
    // belong to the latest query.
    std::array<Collider*, 16> buffer{};
};

TEST_F(OverlapTest, TouchesShapesExactlyNotByBounds) {
    Box("box", {0, 0, 0}, {2, 2, 2});
    auto& capsule = Object("capsule", {10, 0, 0}).AddComponent<CapsuleCollider>();
    capsule.SetHeight(4.0f);  // caps' centres at y = +-1.5
    Sphere("ball", {20, 0, 0}, 1.0f);
    Floor("floor", -10.0f, 5.0f);
    struct Case {
        glm::vec3 center;
        float radius;
        int expected;
    };
    // The rows pair up around a true distance. Beside the cap, (10.5, 2.5) lies 1.118 from the
    // cap's centre at (10, 1.5), so 0.618 from its surface and out of reach of 0.55, yet the
    // corner of the capsule's bounds at (10.5, 2) is only 0.5 away. A check against bounds alone
    // would wrongly count it.
    const std::array<Case, 10> cases{{
        {{1.5f, 0, 0}, 0.55f, 1},  // face
        {{1.5f, 0, 0}, 0.45f, 0},
        {{1.5f, 1.5f, 0}, 0.75f, 1},   // edge, 0.707 away
        {{1.5f, 1.5f, 0}, 0.65f, 0},   // inside the bounds' corner, outside the box
        {{10, 2.5f, 0}, 0.55f, 1},     // cap top at y = 2
        {{10.5f, 2.5f, 0}, 0.55f, 0},  // beside the cap
        {{21.5f, 0, 0}, 0.55f, 1},
        {{21.5f, 0, 0}, 0.45f, 0},
        {{2, -9.7f, 3}, 0.35f, 1},  // just over the floor
        {{2, -9.7f, 6}, 0.35f, 0},  // past its edge
    }};
    for (const Case& c : cases)
        EXPECT_EQ(Count(c.center, c.radius), c.expected)
            << c.center.x << "," << c.center.y << " r " << c.radius;
}

TEST_F(OverlapTest, MaskAndTriggersFilter) {
    Box("solid", {0, 0, 0}, {1, 1, 1}, 1);
    Box("zone", {0, 0, 0}, {1, 1, 1}, 2).SetTrigger(true);
    EXPECT_EQ(Count({0, 0, 0}, 1.0f), 1);
    EXPECT_EQ(buffer[0]->GetGameObject().Name(), "solid");
    EXPECT_EQ(Count({0, 0, 0}, 1.0f, kAllLayers, TriggerInteraction::Collide), 2);
    EXPECT_EQ(Count({0, 0, 0}, 1.0f, LayerBit(2), TriggerInteraction::Collide), 1);
    EXPECT_EQ(buffer[0]->GetGameObject().Name(), "zone");
    // The mask lets the zone through, but triggers are ignored by default: a collider has to pass
    // both filters.
    EXPECT_EQ(Count({0, 0, 0}, 1.0f, LayerBit(2)), 0);
}

TEST_F(OverlapTest, FullBufferKeepsTheFirstCreated) {
    std::vector<Collider*> made;
    for (int i = 0; i < 20; ++i)
        made.push_back(
            &Sphere(std::string("s").append(std::to_string(i)), {float(i % 5), float(i / 5), 0}, 0.3f));
    ASSERT_EQ(Count({2, 2, 0}, 10.0f), 16);
    for (std::size_t i = 0; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], made[i]);
    // s19 sits at (4, 3), made last. Earlier spheres that don't touch the query take no slot, so
    // even a short buffer reaches it.
    std::array<Collider*, 4> small{};
    EXPECT_EQ(physics.OverlapSphere({4, 3, 0}, 0.1f, small), 1);
    EXPECT_EQ(small[0], made[19]);
}

TEST_F(OverlapTest, SeesMovesOfTheSameFrameAndSkipsDisabled) {
    BoxCollider& box = Box("box", {0, 0, 0}, {1, 1, 1});
    Steps(1);
    box.GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(Count({0, 0, 0}, 0.6f), 0);
    EXPECT_EQ(Count({5, 0, 0}, 0.6f), 1);
    box.SetEnabled(false);
    EXPECT_EQ(Count({5, 0, 0}, 0.6f), 0);
    // Enabled again first, so that the next zero can come only from the inactive object.
    box.SetEnabled(true);
    box.GetGameObject().SetActive(false);
    EXPECT_EQ(Count({5, 0, 0}, 0.6f), 0);
}

// A query on layers few objects hold looks at those objects directly; on crowded layers it walks
// the broad phase. Both must answer alike, moved and switched objects included.
TEST_F(OverlapTest, FewAndManyHoldersOfTheSoughtLayersGiveTheSameAnswers) {
    GameObject& cart = Object("cart", {0, 0, 0});
    cart.AddComponent<Rigidbody>().SetKinematic(true);
    Box("cartA", {0, 0, 0}, {1, 1, 1}, 3).GetTransform().SetParent(&cart.GetTransform());
    Box("cartB", {0, 0, 2}, {1, 1, 1}, 4).GetTransform().SetParent(&cart.GetTransform());
    Box("zone", {3, 0, 0}, {2, 2, 2}, 3).SetTrigger(true);
    BoxCollider& crate = Box("crate", {6, 0, 0}, {1, 1, 1}, 4);
    Box("wall", {0, 0, -3}, {4, 1, 1}, 5);
    BoxCollider& off = Box("off", {3, 0, 3}, {1, 1, 1}, 3);
    Steps(1);
    off.SetEnabled(false);
    crate.GetTransform().SetPosition({3, 0, 2});  // moved since the last step

    struct Query {
        glm::vec3 center;
        float radius;
        std::uint32_t mask;
        TriggerInteraction triggers;
    };
    const TriggerInteraction with = TriggerInteraction::Collide;
    const TriggerInteraction without = TriggerInteraction::Ignore;
    const std::vector<Query> queries{
        {{0, 0, 1}, 1.0f, LayerBit(3) | LayerBit(4), without},  // both parts of the cart, once each
        {{0, 0, 1}, 1.0f, LayerBit(4), without},
        {{2, 0, 0}, 1.5f, LayerBit(3), with},  // the zone and a part
        {{2, 0, 0}, 1.5f, LayerBit(3), without},
        {{3, 0, 2}, 0.6f, LayerBit(4), without},  // the crate where it went
        {{6, 0, 0}, 0.6f, LayerBit(4), without},  // not where it was
        {{3, 0, 3}, 0.6f, LayerBit(3), with},     // switched off
        {{0, 0, -2}, 3.0f, LayerBit(5) | LayerBit(3), with},
        {{0, 0, 0}, 20.0f, kAllLayers, with},
    };
    // Names are kept in the order the query gave them, so the final comparison also fails if the
    // two ways of searching order their results differently.
    auto answers = [&] {
        std::vector<std::vector<std::string>> all;
        for (const Query& q : queries) {
            const int count = Count(q.center, q.radius, q.mask, q.triggers);
            std::vector<std::string> names;
            for (int i = 0; i < count; ++i)
                names.push_back(buffer[static_cast<std::size_t>(i)]->GetGameObject().Name());
            all.push_back(names);
        }
        return all;
    };
    const auto few = answers();
    EXPECT_EQ(few[0], (std::vector<std::string>{"cartA", "cartB"}));
    // cartA's face at x = 0.5 is exactly 1.5 from the centre at x = 2, so contact at the very end
    // of the radius counts.
    EXPECT_EQ(few[2], (std::vector<std::string>{"cartA", "zone"}));
    EXPECT_EQ(few[3], (std::vector<std::string>{"cartA"}));
    EXPECT_EQ(few[4], (std::vector<std::string>{"crate"}));
    EXPECT_TRUE(few[5].empty());
    EXPECT_TRUE(few[6].empty());

    // Crowd the layers far away: the same queries now walk the broad phase.
    for (int i = 0; i < 40; ++i) Box("far", {100.0f + 3.0f * float(i), 0, 0}, {1, 1, 1}, 3 + i % 2);
    EXPECT_EQ(answers(), few);
}

TEST_F(OverlapTest, DegenerateQueriesFindNothing) {
    Box("box", {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(Count({0, 0, 0}, -1.0f), 0);
    EXPECT_EQ(Count({0, 0, 0}, std::nanf("")), 0);
    // The box is in reach, but the count covers stored results, and an empty span can store none.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1.0f, std::span<Collider*>()), 0);
    EXPECT_EQ(Count({0, 0, 0}, 0.0f), 1);  // a point inside still touches
}

}  // namespace
}  // namespace engine::test
