// Physics colliders as walkable-surface sources: which colliders count, where their triangles lie
// (as the physics places the shapes) and a surface built from a house of boxes.
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/navigation/ColliderNavMeshSources.hpp"
#include "engine/navigation/NavMeshSource.hpp"
#include "engine/navigation/NavMeshSurface.hpp"
#include "engine/navigation/NavigationWorld.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <functional>
#include <memory>

namespace engine::test {
namespace {

class ColliderNavMeshSourcesTest : public ::testing::Test {
  protected:
    // Goes straight to the collector with the providers registered in the navigation world, so a
    // test can look at raw triangles without building a surface.
    NavMeshGeometry Collect(std::uint32_t layerMask = NavMeshSourceCollector::kAllLayers) {
        return NavMeshSourceCollector::Collect(root.GetTransform(), layerMask, false,
                                               navigation.SourceProviders());
    }
    GameObject& Child(const char* name, const glm::vec3& position) {
        GameObject& go = world.CreateGameObject(name, &root.GetTransform());
        // The position is set in world space after parenting, so the coordinates in the tests are
        // world coordinates.
        go.GetTransform().SetPosition(position);
        return go;
    }

    World world;
    // The order of these members matters: the systems need the world, and the provider is
    // registered with the navigation system, so each has to be initialised before the one that
    // uses it.
    PhysicsWorld& physics = world.AddSystem<PhysicsWorld>();
    NavigationWorld& navigation = world.AddSystem<NavigationWorld>();
    ColliderNavMeshSourceProvider& provider = AddColliderNavMeshSources(navigation);
    GameObject& root = world.CreateGameObject("House");
};

TEST_F(ColliderNavMeshSourcesTest, ABoxLiesWhereThePhysicsHasIt) {
    GameObject& go = Child("Crate", {1.0f, 2.0f, 3.0f});
    go.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    go.GetTransform().SetLocalScale(glm::vec3(2.0f));
    auto& box = go.AddComponent<BoxCollider>();
    box.SetSize({2.0f, 1.0f, 4.0f});
    box.SetCenter({0.0f, 0.5f, 0.0f});

    const NavMeshGeometry g = Collect();
    // Six faces with two triangles each.
    ASSERT_EQ(g.TriangleCount(), 12u);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& v : g.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Scaled to 4 x 2 x 8, turned a quarter about Y, lifted by the scaled centre.
    EXPECT_NEAR(glm::length(lo - glm::vec3(-3.0f, 2.0f, 1.0f)), 0.0f, 1e-4f);
    // The quarter turn swaps the 4 and the 8, so the box reaches 4 along x and 2 along z from its
    // middle. The centre offset of 0.5 is doubled by the scale, which puts the middle at (1,3,3)
    // and the corners at (-3,2,1) and (5,4,5).
    EXPECT_NEAR(glm::length(hi - glm::vec3(5.0f, 4.0f, 5.0f)), 0.0f, 1e-4f);
    RaycastHit hit;
    // The ray goes down near a corner of the turned box. Without the turn the box would cover x
    // from -1 to 3, and a ray at x = 4.8 would miss it.
    ASSERT_TRUE(physics.Raycast({4.8f, 10.0f, 1.2f}, {0.0f, -1.0f, 0.0f}, 20.0f, hit));
    EXPECT_NEAR(hit.point.y, hi.y, 1e-3f) << "the physics agrees on the top";
    // Every face points outwards: the top's normal points up.
    int upward = 0;
    for (std::size_t t = 0; t < g.TriangleCount(); ++t) {
        const glm::vec3 a = g.vertices[g.indices[3 * t]], b = g.vertices[g.indices[3 * t + 1]],
                        c = g.vertices[g.indices[3 * t + 2]];
        const glm::vec3 n = glm::cross(b - a, c - a);
        // Adds 1 for a triangle whose normal points along +y with almost nothing sideways. Only
        // the two triangles of the top qualify; a bottom wound the wrong way round would raise the
        // count to 4.
        upward += n.y > 0.0f && glm::all(glm::lessThan(glm::abs(glm::vec2(n.x, n.z)), glm::vec2(1e-3f)));
    }
    EXPECT_EQ(upward, 2);
}

TEST_F(ColliderNavMeshSourcesTest, OnlySolidCollidersThatStayPutCount) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> make;
        std::size_t triangles;
    };
    const Case cases[] = {
        {"static box", [](GameObject& go) { go.AddComponent<BoxCollider>(); }, 12},
        {"trigger box", [](GameObject& go) { go.AddComponent<BoxCollider>().SetTrigger(true); }, 0},
        {"disabled box", [](GameObject& go) { go.AddComponent<BoxCollider>().SetEnabled(false); }, 0},
        {"box on a dynamic body",
         [](GameObject& go) {
             go.AddComponent<BoxCollider>();
             go.AddComponent<Rigidbody>();
         },
         0},
        {"box below a dynamic body's object",
         [this](GameObject& go) {
             go.AddComponent<Rigidbody>();
             // The box has no body of its own but moves with the dynamic one above it, so it must
             // not count as ground.
             world.CreateGameObject("Lid", &go.GetTransform()).AddComponent<BoxCollider>();
         },
         0},
        {"box on a kinematic body",
         [](GameObject& go) {
             go.AddComponent<BoxCollider>();
             // A kinematic body is not moved by forces, so its box counts just like one without a
             // body.
             go.AddComponent<Rigidbody>().SetKinematic(true);
         },
         12},
        {"sphere", [](GameObject& go) { go.AddComponent<SphereCollider>(); }, 0},
        {"mesh",
         [](GameObject& go) {
             auto mesh = std::make_shared<CollisionMesh>();
             mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
             mesh->indices = {0, 2, 1, 0, 3, 2};
             go.AddComponent<MeshCollider>().SetMesh(mesh);
         },
         2},
        {"mesh without a mesh", [](GameObject& go) { go.AddComponent<MeshCollider>(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& go = Child(c.name, {0.0f, 0.0f, 0.0f});
        c.make(go);
        EXPECT_EQ(Collect().TriangleCount(), c.triangles);
        // The object has to be gone before the next case collects, or its triangles would be added
        // to that case's count.
        world.DestroyImmediate(go);
    }
}

TEST_F(ColliderNavMeshSourcesTest, AMeshFollowsItsObjectsScaleAndCentreWithoutMirroring) {
    GameObject& go = Child("Ramp", {10.0f, 0.0f, 0.0f});
    go.GetTransform().SetLocalScale({-2.0f, 1.0f, 3.0f});
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 1}, {1, 0, 0}};
    mesh->indices = {0, 1, 2};
    auto& collider = go.AddComponent<MeshCollider>();
    collider.SetMesh(mesh);
    collider.SetCenter({0.0f, 1.0f, 0.0f});
    const NavMeshGeometry g = Collect();
    ASSERT_EQ(g.vertices.size(), 3u);
    // The scale is used as (2,1,3): (1,0,1) becomes (2,0,3), the centre lifts it by 1 and the
    // object moves it by 10, giving (12,1,3). With the sign kept, x would be 8.
    EXPECT_NEAR(glm::length(g.vertices[1] - glm::vec3(12.0f, 1.0f, 3.0f)), 0.0f, 1e-4f) << "signs dropped";
    const glm::vec3 n = glm::cross(g.vertices[1] - g.vertices[0], g.vertices[2] - g.vertices[0]);
    // Mirroring one axis would reverse the winding and turn the face downwards, so a walkable
    // slope would be taken for a ceiling.
    EXPECT_GT(n.y, 0.0f) << "still facing up";
}

TEST_F(ColliderNavMeshSourcesTest, CollidersOnNotWalkableLayersOnlyBlock) {
    Child("Floor", {0.0f, 0.0f, 0.0f}).AddComponent<BoxCollider>();
    GameObject& table = Child("Table", {0.0f, 1.0f, 0.0f});
    table.SetLayer(7);
    table.AddComponent<BoxCollider>();
    // The second call has to return the provider made by the fixture and hand it the new mask,
    // since the table's triangles are expected to be marked below.
    EXPECT_EQ(&AddColliderNavMeshSources(navigation, 1u << 7), &provider) << "one provider per world";
    EXPECT_EQ(navigation.SourceProviders().size(), 1u);
    const NavMeshGeometry g = Collect();
    // Both boxes are still collected. The table's 12 triangles are marked, not left out, because
    // they have to block the floor beneath them.
    ASSERT_EQ(g.TriangleCount(), 24u);
    EXPECT_EQ(std::count(g.areas.begin(), g.areas.end(), NavArea::NotWalkable), 12);
}

TEST_F(ColliderNavMeshSourcesTest, ASurfaceBuildsFromTheHousesBoxes) {
    // With a thickness of 0.1 and its middle at -0.05, the floor has its top at y = 0. The wall,
    // 2.5 high with its middle at 1.25, stands exactly on it.
    GameObject& floor = Child("Floor", {0.0f, -0.05f, 0.0f});
    floor.AddComponent<BoxCollider>().SetSize({10.0f, 0.1f, 10.0f});
    GameObject& wall = Child("Wall", {-1.0f, 1.25f, 0.0f});
    wall.SetLayer(9);
    wall.AddComponent<BoxCollider>().SetSize({8.0f, 2.5f, 0.25f});
    auto& surface = root.AddComponent<NavMeshSurface>();
    // The shift binds tighter than the or, so the mask holds bit 0 and bit 9. Without bit 9 the
    // wall would not be collected and nothing would be cut out.
    surface.SetLayerMask(1u | 1u << 9);
    ASSERT_TRUE(surface.BuildNavMesh());
    // The query starts in the middle of the wall. The wall reaches only 0.125 to either side, so a
    // nearest point more than 0.3 away shows that clearance is kept beyond its face too.
    const auto nearWall = navigation.FindNearestPoint({-1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    ASSERT_TRUE(nearWall);
    EXPECT_GT(std::abs(nearWall->z), 0.3f) << "the wall is cut out";
    EXPECT_NEAR(nearWall->y, 0.0f, 0.1f);

    // Without the provider the same house has nothing to build from.
    World bare;
    // This world gets the same two systems, but AddColliderNavMeshSources is not called on it, so
    // the floor's collider is never offered as a source.
    bare.AddSystem<PhysicsWorld>();
    auto& bareNavigation = bare.AddSystem<NavigationWorld>();
    GameObject& house = bare.CreateGameObject("Bare");
    bare.CreateGameObject("Floor", &house.GetTransform()).AddComponent<BoxCollider>().SetSize({10, 0.1f, 10});
    log::ScopedLogCapture capture;
    EXPECT_FALSE(house.AddComponent<NavMeshSurface>().BuildNavMesh());
    EXPECT_FALSE(bareNavigation.HasNavMesh());
}

// A stage switched on builds its surface at once and asks again a frame later: the second ask,
// with nothing changed, keeps the installed surface instead of building the same one again.
TEST_F(ColliderNavMeshSourcesTest, ABuildOfUnchangedSourcesKeepsTheInstalledSurface) {
    GameObject& floor = Child("Floor", {0.0f, -0.05f, 0.0f});
    floor.AddComponent<BoxCollider>().SetSize({10.0f, 0.1f, 10.0f});
    GameObject& crate = Child("Crate", {2.0f, 0.5f, 2.0f});
    crate.AddComponent<BoxCollider>();
    auto& surface = root.AddComponent<NavMeshSurface>();
    GameObject& other = world.CreateGameObject("Other");
    // This floor hangs under another object, so it is no source of the first surface. The second
    // surface has it to build from when it is installed in the last case.
    world.CreateGameObject("Floor", &other.GetTransform()).AddComponent<BoxCollider>().SetSize({4, 0.1f, 4});
    auto& otherSurface = other.AddComponent<NavMeshSurface>();

    struct Case {
        const char* change;
        std::function<void()> apply;
        bool rebuilds;
    };
    // The cases run in order on the same objects, each starting from what the one before left. The
    // second "nothing" follows a real rebuild, so it shows that the newer sources are remembered
    // and not just the very first ones.
    const std::vector<Case> cases = {
        {"nothing", [] {}, false},
        {"a source moved",
         [&] {
             floor.GetTransform().SetPosition({0.5f, -0.05f, 0.0f});
         },
         true},
        {"nothing again", [] {}, false},
        {"a setting", [&] { surface.Settings().agentRadius = 0.3f; }, true},
        {"a source switched off", [&] { crate.SetActive(false); }, true},
        {"a source back on", [&] { crate.SetActive(true); }, true},
        {"another surface installed meanwhile", [&] { ASSERT_TRUE(otherSurface.BuildNavMesh()); }, true},
    };
    // The first build sets the state against which the first case is compared.
    ASSERT_TRUE(surface.BuildNavMesh());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        // The version is read after the change is applied. The last case installs another surface
        // inside that change, and only what this surface's own build does afterwards may count.
        const std::uint64_t before = navigation.NavMeshVersion();
        (void)surface.BuildNavMesh();
        EXPECT_EQ(navigation.NavMeshVersion() != before, c.rebuilds);
    }
}

}  // namespace
}  // namespace engine::test
