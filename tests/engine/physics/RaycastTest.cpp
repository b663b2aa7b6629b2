/*
 * Casts rays into small scenes and checks which collider is hit, where, with what normal and at
 * what distance. The fixture's builders add objects to one shared `world`, and `physics` is then
 * queried directly, mostly without a simulation step first, so a query has to find colliders that
 * were just added or moved. Table-driven tests run their rows in that same world; a row that
 * builds its own scene must destroy it, or its colliders would block the next row's rays. The
 * later tests cover filtering, buffers of many hits, pending moves and bodies made of several
 * parts.
 */
#include "PhysicsTestSupport.hpp"

#include <array>
#include <functional>

namespace engine::test {
namespace {

class RaycastTest : public PhysicsTest {};

// One row of the shape table: `make` builds the target in the fixture's world and returns it, and
// the remaining fields give the ray and the expected hit, all in world space.
struct ShapeCase {
    const char* name;
    std::function<Collider&(RaycastTest&)> make;
    glm::vec3 origin;
    // Need not have unit length: the sphere row passes {0, 0, 2} and still expects a distance of 4
    // world units, not 2 multiples of the direction.
    glm::vec3 direction;
    glm::vec3 point;
    // Faces back towards the ray's origin, even for a mesh: the floor gives {0, 1, 0} when hit
    // from above and {0, -1, 0} from below.
    glm::vec3 normal;
};

TEST_F(RaycastTest, HitsEachShapeAtItsSurface) {
    const std::vector<ShapeCase> cases = {
        {"box",
         [](RaycastTest& t) -> Collider& {
             // Centre z = 5 less half the depth, 1, puts the near face at z = 4.
             return t.Box("box", {0, 0, 5}, {2, 2, 2});
         },
         {0, 0, 0},
         {0, 0, 1},
         {0, 0, 4},
         {0, 0, -1}},
        {"box from the side",
         [](RaycastTest& t) -> Collider& {
             // The ray at y = 1.5 passes within the half height of 2; a box that took its half
             // height from another axis, 1, would be missed.
             return t.Box("box", {0, 0, 5}, {2, 4, 2});
         },
         {5, 1.5f, 5},
         {-1, 0, 0},
         {1, 1.5f, 5},
         {1, 0, 0}},
        {"sphere",
         [](RaycastTest& t) -> Collider& {
             return t.Sphere("sphere", {0, 0, 5}, 1.0f);
         },
         {0, 0, 0},
         {0, 0, 2},
         {0, 0, 4},
         {0, 0, -1}},
        {"capsule side",
         [](RaycastTest& t) -> Collider& {
             auto& c = t.Object("capsule", {0, 0, 5}).AddComponent<CapsuleCollider>();
             c.SetRadius(0.5f);
             // The height includes both caps: 3 / 2 = 1.5 is the top the cap row expects. The
             // straight part ends at 1.5 - 0.5 = 1, so this row's ray at y = 1 meets the side just
             // where the cap begins, at z = 5 - 0.5 = 4.5.
             c.SetHeight(3.0f);
             return c;
         },
         {0, 1.0f, 0},
         {0, 0, 1},
         {0, 1.0f, 4.5f},
         {0, 0, -1}},
        {"capsule cap",
         [](RaycastTest& t) -> Collider& {
             auto& c = t.Object("capsule", {0, 0, 0}).AddComponent<CapsuleCollider>();
             c.SetRadius(0.5f);
             c.SetHeight(3.0f);
             return c;
         },
         {0, 10, 0},
         {0, -1, 0},
         {0, 1.5f, 0},
         {0, 1, 0}},
        {"mesh from above",
         [](RaycastTest& t) -> Collider& { return t.Floor("floor", 0.0f, 10.0f); },
         {1, 5, 2},
         {0, -1, 0},
         {1, 0, 2},
         {0, 1, 0}},
        {"mesh from below",
         [](RaycastTest& t) -> Collider& { return t.Floor("floor", 2.0f, 10.0f); },
         {-3, -1, 4},
         {0, 1, 0},
         {-3, 2, 4},
         {0, -1, 0}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Collider& target = c.make(*this);
        RaycastHit hit;
        ASSERT_TRUE(physics.Raycast(c.origin, c.direction, 100.0f, hit));
        EXPECT_EQ(hit.collider, &target);
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, c.normal);
        EXPECT_NEAR(hit.distance, glm::length(c.point - c.origin), 1e-3f);
        // Removed at once, not at the next step, as the rows reuse the same place: a box left at z
        // = 5 would share its front point with the sphere of the next row.
        world.DestroyImmediate(target.GetGameObject());
    }
}

TEST_F(RaycastTest, BoxFollowsRotationScaleAndCenter) {
    // Local +X is turned onto world -Z; the unit box stretched 4x along it, its centre 1 unit out.
    BoxCollider& box = Box("beam", {0, 0, 10}, {1, 1, 1});
    // The offset is in local space, so it is scaled and turned with the box: 1 x 4 = 4 units along
    // world -Z, from z = 10 to z = 6. Were the scale left out, the centre would be at z = 9.
    box.SetCenter({1, 0, 0});
    box.GetTransform().SetLocalEulerAngles({0, 90, 0});
    box.GetTransform().SetLocalScale({4, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);                               // centre at z = 6, half length 2
    EXPECT_FALSE(physics.Raycast({0, 0.6f, 0}, {0, 0, 1}, 100.0f, hit));  // half height stays 0.5
}

TEST_F(RaycastTest, LayerMaskAndTriggersChooseWhatIsHit) {
    Box("near", {0, 0, 2}, {1, 1, 1}, 1);
    Box("far", {0, 0, 6}, {1, 1, 1}, 2);
    // Its front face, at z = 1 - 0.25 = 0.75, lies before that of "near" at 1.5, so an unfiltered
    // ray meets the trigger first.
    BoxCollider& zone = Box("zone", {0, 0, 1}, {1, 1, 0.5f}, 1);
    zone.SetTrigger(true);
    struct Case {
        std::uint32_t mask;
        TriggerInteraction triggers;
        const char* expected;  // nullptr: no hit
    };
    // A collider must pass both filters: with layer 2 alone, "far" is hit even when triggers
    // count, because the zone is on layer 1.
    const std::array<Case, 5> cases{{
        {kAllLayers, TriggerInteraction::Ignore, "near"},
        {LayerBit(2), TriggerInteraction::Ignore, "far"},
        {kAllLayers, TriggerInteraction::Collide, "zone"},
        {LayerBit(2), TriggerInteraction::Collide, "far"},
        {LayerBit(3), TriggerInteraction::Collide, nullptr},
    }};
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool any = physics.Raycast({0, 0, 0}, {0, 0, 1}, 50.0f, hit, c.mask, c.triggers);
        // Must stop the test on a mismatch, since the name check below dereferences
        // `hit.collider`.
        ASSERT_EQ(any, c.expected != nullptr) << c.mask;
        if (any) {
            EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected);
        }
    }
}

// A collider around the origin is passed over entirely: its far wall at z = 1 is not reported
// either, and the ray goes on to the next box.
TEST_F(RaycastTest, OriginInsideAColliderSkipsIt) {
    Box("around", {0, 0, 0}, {2, 2, 2});
    Box("beyond", {0, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 50.0f, hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "beyond");
}

// A zero direction, a negative length and a NaN component must each count as a miss. The near face
// is at z = 4, so lengths 3.9 and 4.1 lie on either side of it, and the final hit proves that the
// scene itself was not the reason for the misses.
TEST_F(RaycastTest, DegenerateRaysHitNothing) {
    Box("box", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0}, 50.0f, hit));
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, -1.0f, hit));
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 3.9f, hit));  // stops short
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, std::nanf(""), 1}, 50.0f, hit));
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 4.1f, hit));
}

TEST_F(RaycastTest, AllHitsFillTheBufferNearestFirst) {
    // Built from the farthest to the nearest, so hits returned in order of creation would fail the
    // checks below.
    for (int i = 20; i >= 1; --i) Box("wall" + std::to_string(i), {0, 0, float(i)}, {4, 4, 0.2f});
    std::array<RaycastHit, 16> hits{};
    // With 20 walls on the ray and room for 16, the nearest 16 must be kept, and the result is the
    // number written, not the number crossed.
    ASSERT_EQ(physics.RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, hits), 16);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].collider->GetGameObject().Name(), "wall" + std::to_string(i + 1));
        EXPECT_NEAR(hits[i].distance, float(i + 1) - 0.1f, 1e-3f);
        ExpectNear(hits[i].normal, {0, 0, -1});
    }
    std::array<RaycastHit, 16> few{};
    // Front faces are at 0.9, 1.9, 2.9 and 3.9, so a length of 3.5 reaches three walls.
    EXPECT_EQ(physics.RaycastAll({0, 0, 0}, {0, 0, 1}, 3.5f, few), 3);
    EXPECT_EQ(few[3].collider, nullptr);  // untouched
}

TEST_F(RaycastTest, AllHitsReportAMeshOncePerRay) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1},
                      {-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}};
    mesh->indices = {0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6};  // two stacked squares
    Object("shelves", {0, 0, 0}).AddComponent<MeshCollider>().SetMesh(mesh);
    std::array<RaycastHit, 16> hits{};
    // The ray crosses both squares, at y = 1 and y = 0, but the mesh is one collider and fills one
    // entry, with its nearest hit: 5 - 1 = 4. The point (0.2, 0.3) is off the diagonal x = z that
    // splits each square, so no shared edge is involved.
    ASSERT_EQ(physics.RaycastAll({0.2f, 5, 0.3f}, {0, -1, 0}, 10.0f, hits), 1);
    EXPECT_NEAR(hits[0].distance, 4.0f, 1e-3f);  // the upper square
}

TEST_F(RaycastTest, QueriesSeeCollidersMovedOrAddedThisFrame) {
    BoxCollider& box = Box("box", {0, 0, 5}, {1, 1, 1});
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 50.0f, hit));
    // No step follows, so the two rays below must see the move by themselves: the old place is
    // empty and the new one filled.
    box.GetTransform().SetPosition({10, 0, 5});
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 50.0f, hit));
    ASSERT_TRUE(physics.Raycast({10, 0, 0}, {0, 0, 1}, 50.0f, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // A parent move carries the collider too.
    GameObject& holder = Object("holder", {0, 0, 0});
    box.GetTransform().SetParent(&holder.GetTransform());
    // The box's own transform is not written here; it reaches (10, 3, 5) through its parent alone.
    holder.GetTransform().SetPosition({0, 3, 0});
    ASSERT_TRUE(physics.Raycast({10, 3, 0}, {0, 0, 1}, 50.0f, hit));
    EXPECT_EQ(hit.collider, &box);
    Box("fresh", {0, -5, 5}, {1, 1, 1});
    EXPECT_TRUE(physics.Raycast({0, -5, 0}, {0, 0, 1}, 50.0f, hit));
}

// Only what moved is brought in before a query: every way a collider can come to move, be
// re-registered or share its transform must still reach the next ray.
struct MoveCase {
    const char* name;
    // Builds, settles with a step, then moves; returns the collider a ray down +Z from
    // (x, 0, 0) must hit next, and sets x.
    std::function<Collider*(RaycastTest&, float& x)> run;
};

TEST_F(RaycastTest, QueriesSeeOnlyAndEveryMoveSinceTheLastLook) {
    const std::vector<MoveCase> cases = {
        {"a grandparent written in a batch, bone by bone",
         [](RaycastTest& t, float& x) -> Collider* {
             GameObject& root = t.Object("root", {0, 0, 0});
             GameObject& bone = t.Object("bone", {0, 0, 0}, &root.GetTransform());
             auto& box = t.Object("limb", {0, 0, 5}, &bone.GetTransform()).AddComponent<BoxCollider>();
             t.Steps(1);
             // Lives until the lambda returns, so the batch has ended when the test casts its ray.
             // The bone is written first, with the identity rotation, and the root's move after it
             // must still carry the limb to (7, 0, 5).
             const Transform::MoveBatch batch;
             bone.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
             root.GetTransform().SetLocalPosition({7, 0, 0});
             x = 7;
             return &box;
         }},
        {"a body's transform carrying its own collider and a second one",
         [](RaycastTest& t, float& x) -> Collider* {
             GameObject& go = t.Object("pair", {0, 0, 5});
             go.AddComponent<BoxCollider>();
             auto& second = go.AddComponent<SphereCollider>();
             second.SetCenter({0, 3, 0});
             go.AddComponent<Rigidbody>().SetKinematic(true);
             t.Steps(1);
             // Puts the sphere's centre at (-4, -3 + 3, 5), on the ray at y = 0, and the box three
             // units below it. The hit therefore shows that the second collider on the object
             // followed too.
             go.GetTransform().SetPosition({-4, -3, 5});
             x = -4;
             return &second;
         }},
        {"a collider switched off while its move waited, and another switched on",
         [](RaycastTest& t, float& x) -> Collider* {
             BoxCollider& gone = t.Box("gone", {0, 0, 5}, {1, 1, 1});
             t.Steps(1);
             gone.GetTransform().SetPosition({3, 0, 5});
             // Switched off before a query has taken in the move to x = 3, so a waiting move now
             // belongs to a disabled collider.
             gone.SetEnabled(false);
             BoxCollider& fresh = t.Box("fresh", {0, 0, 5}, {1, 1, 1});
             RaycastHit between;
             // Makes the world look at `fresh` where it was added, so that its move to x = 5 is a
             // new change and not part of its registration.
             EXPECT_TRUE(t.physics.Raycast({0, 0, 0}, {0, 0, 1}, 50.0f, between));
             fresh.GetTransform().SetPosition({5, 0, 5});
             x = 5;
             return &fresh;
         }},
        {"a collider switched off, moved, and on again",
         [](RaycastTest& t, float& x) -> Collider* {
             BoxCollider& box = t.Box("box", {0, 0, 5}, {1, 1, 1});
             t.Steps(1);
             box.SetEnabled(false);
             box.GetTransform().SetPosition({-6, 0, 5});
             box.SetEnabled(true);
             x = -6;
             return &box;
         }},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        float x = 0;
        // Must run before the ray is cast, as it also sets `x`.
        Collider* expected = c.run(*this, x);
        RaycastHit hit;
        ASSERT_TRUE(physics.Raycast({x, 0, 0}, {0, 0, 1}, 50.0f, hit));
        EXPECT_EQ(hit.collider, expected);
        // The cases start with their collider at x = 0 and move it away, so a hit here would come
        // from a stale position.
        EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 50.0f, hit)) << "nothing is left behind";
        // Nothing carries over into the next case.
        while (!world.ActiveScene().RootObjects().empty())
            world.DestroyImmediate(*world.ActiveScene().RootObjects().front());
    }
}

TEST_F(RaycastTest, HitsOnABodyNameThePartHit) {
    GameObject& body = Object("body", {0, 0, 0});
    body.AddComponent<Rigidbody>().SetKinematic(true);
    auto& left = Object("left", {-2, 0, 5}, &body.GetTransform()).AddComponent<BoxCollider>();
    auto& right = Object("right", {2, 0, 5}, &body.GetTransform()).AddComponent<BoxCollider>();
    // Set after the collider was added, so the change of layer has to reach a part that is already
    // registered.
    right.GetGameObject().SetLayer(4);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({2, 0, 0}, {0, 0, 1}, 50.0f, hit));
    EXPECT_EQ(hit.collider, &right);
    // The hit names the child's collider, and the body it belongs to is reached from there.
    EXPECT_EQ(hit.collider->AttachedRigidbody(), body.GetComponent<Rigidbody>());
    ASSERT_TRUE(physics.Raycast({-2, 0, 0}, {0, 0, 1}, 50.0f, hit));
    EXPECT_EQ(hit.collider, &left);
    EXPECT_FALSE(physics.Raycast({-2, 0, 0}, {0, 0, 1}, 50.0f, hit, LayerBit(4)));  // per-part layers
}

}  // namespace
}  // namespace engine::test
