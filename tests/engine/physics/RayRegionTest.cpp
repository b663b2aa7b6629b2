// A region's rays must give exactly the world's hits, however the world changed since it gathered.
#include "PhysicsTestSupport.hpp"

#include "engine/physics/RayRegion.hpp"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine::test {
namespace {

constexpr int kWalls = 9;
constexpr int kFigures = 11;

class RayRegionTest : public PhysicsTest {
  public:
    /// A room of walls around the origin with figures, a floor mesh, a body of two parts and a
    /// trigger in it, on two layers.
    void BuildRoom() {
        Box("north", {0, 1, 6}, {12, 2, 0.2f}, kWalls);
        Box("east", {6, 1, 0}, {0.2f, 2, 12}, kWalls);
        Box("pillar", {-2, 1, 2}, {0.6f, 2, 0.6f}, kWalls);
        Sphere("ball", {2, 1, -3}, 0.5f, kWalls);
        auto& capsule = Object("post", {-3, 1, -2}).AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(2.0f);
        capsule.GetGameObject().SetLayer(kWalls);
        Floor("floor", 0.0f, 20.0f).GetGameObject().SetLayer(kWalls);
        // A body whose two parts are on different layers: only one may block.
        GameObject& cart = Object("cart", {3, 1, 3});
        cart.AddComponent<Rigidbody>().SetKinematic(true);
        Box("cartWall", {3.5f, 1, 3}, {0.4f, 1, 1}, kWalls).GetTransform().SetParent(&cart.GetTransform());
        Box("cartFigure", {2.5f, 1, 3}, {0.4f, 1, 1}, kFigures)
            .GetTransform()
            .SetParent(&cart.GetTransform());
        Sphere("figure", {0, 1, 3}, 0.4f, kFigures);
        Box("volume", {-4, 1, 4}, {1, 2, 1}, kWalls).SetTrigger(true);
    }

    /// Casts a fan of rays from `origin` both ways and expects the same answers.
    void ExpectSameAsWorld(RayRegion& region, const glm::vec3& origin, float length, std::uint32_t mask) {
        for (int degrees = 0; degrees < 360; degrees += 3) {
            const float a = glm::radians(static_cast<float>(degrees));
            for (float dy : {0.0f, -0.3f}) {
                const glm::vec3 direction(std::sin(a), dy, std::cos(a));
                RaycastHit expected;
                RaycastHit got;
                const bool hitWorld = physics.Raycast(origin, direction, length, expected, mask);
                const bool hitRegion = region.Raycast(origin, direction, length, got);
                ASSERT_EQ(hitRegion, hitWorld) << degrees << " degrees, dy " << dy;
                if (!hitWorld) continue;
                EXPECT_EQ(got.collider, expected.collider) << degrees << " degrees, dy " << dy;
                EXPECT_EQ(got.point, expected.point) << degrees << " degrees, dy " << dy;
                EXPECT_EQ(got.normal, expected.normal) << degrees << " degrees, dy " << dy;
                EXPECT_EQ(got.distance, expected.distance) << degrees << " degrees, dy " << dy;
            }
        }
    }
};

TEST_F(RayRegionTest, RaysInsideAndLeavingTheBoxHitWhatTheWorldsRaysHit) {
    BuildRoom();
    Steps(1);
    const glm::vec3 origin(0, 1, 0);
    struct Case {
        const char* name;
        std::uint32_t mask;
        float length;  // 4 stays inside the box below; 20 leaves it
    };
    for (const Case& c :
         {Case{"walls, inside", LayerBit(kWalls), 4.0f}, Case{"walls, leaving", LayerBit(kWalls), 20.0f},
          Case{"figures, inside", LayerBit(kFigures), 4.0f},
          Case{"every layer, leaving", kAllLayers, 20.0f}}) {
        SCOPED_TRACE(c.name);
        RayRegion region;
        region.Gather(physics, origin - glm::vec3(4.5f), origin + glm::vec3(4.5f), c.mask);
        ExpectSameAsWorld(region, origin, c.length, c.mask);
    }
}

TEST_F(RayRegionTest, GathersOnlyWhatMayBlockTheGivenLayersInTheBox) {
    BuildRoom();
    Steps(1);
    RayRegion region;
    region.Gather(physics, {-1, -0.5f, -1}, {1, 1.5f, 1}, LayerBit(kWalls));
    EXPECT_EQ(region.CandidateCount(), 1u);  // the floor only: the walls are farther away
    region.Gather(physics, {-1, 0.5f, -1}, {1, 1.5f, 1}, LayerBit(kFigures));
    EXPECT_EQ(region.CandidateCount(), 0u);
    region.Gather(physics, {-7, 0, -7}, {7, 2, 7}, LayerBit(kFigures));
    EXPECT_EQ(region.CandidateCount(), 2u);  // the cart and the figure
}

TEST_F(RayRegionTest, SeesCollidersAddedMovedOrRemovedAfterItGathered) {
    Box("north", {0, 1, 6}, {12, 2, 0.2f}, kWalls);
    Steps(1);
    RayRegion region;
    region.Gather(physics, {-7, 0, -7}, {7, 2, 7}, LayerBit(kWalls));
    const glm::vec3 origin(0, 1, 0);
    const glm::vec3 ahead(0, 0, 1);
    RaycastHit hit;
    ASSERT_TRUE(region.Raycast(origin, ahead, 6.5f, hit));
    EXPECT_NEAR(hit.distance, 5.9f, 1e-4f);

    // Added in front of the wall, no step in between.
    BoxCollider& door = Box("door", {0, 1, 3}, {2, 2, 0.2f}, kWalls);
    ASSERT_TRUE(region.Raycast(origin, ahead, 6.5f, hit));
    EXPECT_EQ(hit.collider, &door);
    EXPECT_NEAR(hit.distance, 2.9f, 1e-4f);

    // Moved aside by its transform.
    door.GetTransform().SetPosition({4, 1, 3});
    ASSERT_TRUE(region.Raycast(origin, ahead, 6.5f, hit));
    EXPECT_NE(hit.collider, &door);
    // Moved back from outside the box, then switched off.
    door.GetTransform().SetPosition({0, 1, 2});
    ASSERT_TRUE(region.Raycast(origin, ahead, 6.5f, hit));
    EXPECT_EQ(hit.collider, &door);
    door.SetEnabled(false);
    ASSERT_TRUE(region.Raycast(origin, ahead, 6.5f, hit));
    EXPECT_NE(hit.collider, &door);

    // Destroyed: the region must not reach for it.
    door.SetEnabled(true);
    ASSERT_TRUE(region.Raycast(origin, ahead, 6.5f, hit));
    world.Destroy(door.GetGameObject());
    Steps(1);
    ASSERT_TRUE(region.Raycast(origin, ahead, 6.5f, hit));
    EXPECT_NEAR(hit.distance, 5.9f, 1e-4f);
}

TEST_F(RayRegionTest, ABadBoxLeavesEveryRayToTheWholeWorld) {
    BuildRoom();
    Steps(1);
    const float nan = std::nanf("");
    for (auto [low, high] :
         {std::pair{glm::vec3(1), glm::vec3(-1)}, std::pair{glm::vec3(nan), glm::vec3(1)}}) {
        RayRegion region;
        region.Gather(physics, low, high, LayerBit(kWalls));
        EXPECT_EQ(region.CandidateCount(), 0u);
        ExpectSameAsWorld(region, {0, 1, 0}, 20.0f, LayerBit(kWalls));
    }
    RayRegion never;
    RaycastHit hit;
    EXPECT_FALSE(never.Raycast({0, 1, 0}, {0, 0, 1}, 20.0f, hit));
}

}  // namespace
}  // namespace engine::test
