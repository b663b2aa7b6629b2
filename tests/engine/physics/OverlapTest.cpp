/*
 * Checks which colliders a sphere query reports, by shape, layer, trigger setting, capacity and
 * current state. Most queries go through one helper that writes into a 16-slot buffer shared by
 * the fixture and returns the number found. Each call may overwrite that buffer, so a test reads
 * its entries before querying again.
 */
#include "PhysicsTestSupport.hpp"

#include <array>

namespace engine::test {
namespace {

class OverlapTest : public PhysicsTest {
  protected:
    int Count(const glm::vec3& center, float radius, std::uint32_t mask = kAllLayers,
              TriggerInteraction triggers = TriggerInteraction::Ignore) {
        return physics.OverlapSphere(center, radius, buffer, mask, triggers);
    }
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
    // Several rows would pass a bounds test yet must miss. Beside the cap, the centres are 1.118
    // apart (0.5 across, 1 up) and the radii add to 1.05, though the capsule's bounds are only 0.5
    // away.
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
    // Naming the trigger's layer is not enough; the default still ignores triggers.
    EXPECT_EQ(Count({0, 0, 0}, 1.0f, LayerBit(2)), 0);
}

TEST_F(OverlapTest, FullBufferKeepsTheFirstCreated) {
    std::vector<Collider*> made;
    for (int i = 0; i < 20; ++i)
        made.push_back(
            &Sphere(std::string("s").append(std::to_string(i)), {float(i % 5), float(i / 5), 0}, 0.3f));
    // The grid of 20 lies well inside the radius, so only the buffer's size limits the result.
    ASSERT_EQ(Count({2, 2, 0}, 10.0f), 16);
    for (std::size_t i = 0; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], made[i]);
    std::array<Collider*, 4> small{};
    // The last sphere, at (4, 3), was cut off above. Its neighbours are 1 unit away, beyond the
    // combined reach of 0.4.
    EXPECT_EQ(physics.OverlapSphere({4, 3, 0}, 0.1f, small), 1);
    EXPECT_EQ(small[0], made[19]);
}

TEST_F(OverlapTest, SeesMovesOfTheSameFrameAndSkipsDisabled) {
    BoxCollider& box = Box("box", {0, 0, 0}, {1, 1, 1});
    Steps(1);
    // No step follows the move, so the query itself must pick up the new transform.
    box.GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(Count({0, 0, 0}, 0.6f), 0);
    EXPECT_EQ(Count({5, 0, 0}, 0.6f), 1);
    box.SetEnabled(false);
    EXPECT_EQ(Count({5, 0, 0}, 0.6f), 0);
    box.SetEnabled(true);
    // The collider is enabled again first, so only the inactive object can hide it.
    box.GetGameObject().SetActive(false);
    EXPECT_EQ(Count({5, 0, 0}, 0.6f), 0);
}

TEST_F(OverlapTest, DegenerateQueriesFindNothing) {
    Box("box", {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(Count({0, 0, 0}, -1.0f), 0);
    EXPECT_EQ(Count({0, 0, 0}, std::nanf("")), 0);
    // The box is in reach, but a buffer without room gives a count of 0.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1.0f, std::span<Collider*>()), 0);
    EXPECT_EQ(Count({0, 0, 0}, 0.0f), 1);  // a point inside still touches
}

}  // namespace
}  // namespace engine::test
