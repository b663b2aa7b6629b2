// A batch of objects made at once (a stage built or switched on) before the world steps: the
// broad phase sorts its trees at the next query, and everything is found as before.
#include "PhysicsTestSupport.hpp"

namespace engine::test {
namespace {

class BatchTest : public PhysicsTest {};

TEST_F(BatchTest, ABatchBuiltAtOnceIsFoundBeforeAndAfterSteps) {
    // 20 x 20 boxes, one unit apart, each named after its cell; a kinematic body over one.
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 20; ++z)
            Box(std::to_string(x) + "," + std::to_string(z), {float(x), 0, float(z)}, {0.5f, 0.5f, 0.5f});
    GameObject& lift = Object("Lift", {3, 2, 4});
    lift.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    lift.AddComponent<Rigidbody>().SetKinematic(true);
    GameObject& crate = Object("Crate", {7, 1, 7});
    crate.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    crate.AddComponent<Rigidbody>();

    const auto below = [&](float x, float z) {
        RaycastHit hit;
        if (!physics.Raycast({x, 5, z}, {0, -1, 0}, 20.0f, hit)) return std::string("nothing");
        return hit.collider->GetGameObject().Name();
    };
    EXPECT_EQ(below(3, 4), "Lift");
    EXPECT_EQ(below(12, 17), "12,17");
    EXPECT_EQ(below(12.5f, 17), "nothing");
    lift.GetTransform().SetPosition({9, 2, 9});  // moved before any step
    EXPECT_EQ(below(3, 4), "3,4");
    EXPECT_EQ(below(9, 9), "Lift");
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({-1, 0, 5}, {1, 0, 0}, 30.0f, hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "0,5");
    EXPECT_NEAR(hit.distance, 0.75f, 1e-4f);

    Steps(60);  // the crate lands on the box under it
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_EQ(below(12, 17), "12,17");
    EXPECT_EQ(below(9, 9), "Lift");
}

}  // namespace
}  // namespace engine::test
