/*
 * Checks how the collector turns an object tree into one list of world-space triangles, and which
 * objects it passes over. The tests share a tree of a house with a floor box and a wall box, and a
 * rug plane below the wall, which together give 12 + 12 + 2 = 26 triangles. Each test changes one
 * aspect, such as layer, active state or a broken source, and compares the count with that total.
 */
#include "NavTestSources.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/navigation/NavMeshSource.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine::test {
namespace {

class NavMeshSourceCollectorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        house_ = &world_.CreateGameObject("House");
        floor_ =
            &MakeBox(world_, "Floor", {0.0f, -0.1f, 0.0f}, {10.0f, 0.2f, 10.0f}, &house_->GetTransform());
        wall_ = &MakeBox(world_, "Wall", {0.0f, 1.0f, 0.0f}, {8.0f, 2.0f, 0.2f}, &house_->GetTransform());
        // Being nested lets the tests tell a rule for single objects (the layer mask) from one for
        // whole subtrees (the active state).
        plane_ = &world_.CreateGameObject("Rug", &wall_->GetTransform());  // nested below the wall
        plane_->AddComponent<PlaneSource>(glm::vec2(2.0f, 2.0f));
    }

    World world_;
    GameObject* house_ = nullptr;
    GameObject* floor_ = nullptr;
    GameObject* wall_ = nullptr;
    GameObject* plane_ = nullptr;
};

TEST_F(NavMeshSourceCollectorTest, GathersEverySourceOfTheTreeInWorldSpace) {
    // The house moves after its children were made. The floor is 10 wide, so its vertices now lie
    // between 95 and 105; left untransformed they would stay within 5 of the origin and fail the
    // check below.
    house_->GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    const NavMeshGeometry g = NavMeshSourceCollector::Collect(house_->GetTransform());
    EXPECT_EQ(g.TriangleCount(), 12u + 12u + 2u);
    EXPECT_EQ(g.vertices.size(), 8u + 8u + 4u);
    std::string error;
    EXPECT_TRUE(g.Validate(error)) << error;
    for (const glm::vec3& v : g.vertices) EXPECT_GT(v.x, 90.0f) << "vertices follow the house's transform";
}

TEST_F(NavMeshSourceCollectorTest, LayerMaskSelectsObjectsNotSubtrees) {
    wall_->SetLayer(5);
    // The wall is filtered out, its child rug (layer 0) is still collected.
    const NavMeshGeometry g = NavMeshSourceCollector::Collect(house_->GetTransform(), ~(1u << 5));
    // Everything but layer 5 leaves the floor's 12 and the rug's 2.
    EXPECT_EQ(g.TriangleCount(), 12u + 2u);
    const NavMeshGeometry onlyWall = NavMeshSourceCollector::Collect(house_->GetTransform(), 1u << 5);
    EXPECT_EQ(onlyWall.TriangleCount(), 12u);
}

TEST_F(NavMeshSourceCollectorTest, InactiveObjectsAndDisabledSourcesAreSkippedUnlessAsked) {
    wall_->SetActive(false);  // hides the rug below it too
    floor_->GetComponent<BoxSource>()->SetEnabled(false);
    EXPECT_EQ(NavMeshSourceCollector::Collect(house_->GetTransform()).TriangleCount(), 0u);
    // The last argument brings back both kinds at once, inactive objects and disabled sources,
    // hence the full 26.
    EXPECT_EQ(
        NavMeshSourceCollector::Collect(house_->GetTransform(), NavMeshSourceCollector::kAllLayers, true)
            .TriangleCount(),
        26u);
}

TEST_F(NavMeshSourceCollectorTest, BrokenSourceIsSkippedWithAnErrorNamingItsObject) {
    // Two vertices allow the indices 0 and 1, so the third index is invalid. The source is dropped
    // as a whole, and the other 26 triangles are still returned.
    world_.CreateGameObject("Broken", &house_->GetTransform())
        .AddComponent<RawSource>(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}}, std::vector<int>{0, 1, 2});
    log::ScopedLogCapture capture;
    const NavMeshGeometry g = NavMeshSourceCollector::Collect(house_->GetTransform());
    EXPECT_EQ(g.TriangleCount(), 26u);
    EXPECT_TRUE(
        capture.Contains(log::Level::Error, "object 'Broken': indices[2] = 2 is out of range (2 vertices)"));
}

TEST_F(NavMeshSourceCollectorTest, NotWalkableSourcesMarkTheirTriangles) {
    world_.CreateGameObject("Table", &house_->GetTransform())
        .AddComponent<BoxSource>(glm::vec3(1.0f), NavArea::NotWalkable);
    const NavMeshGeometry g = NavMeshSourceCollector::Collect(house_->GetTransform());
    ASSERT_EQ(g.TriangleCount(), 38u);
    // Areas are stored per triangle, so the table's 12 are marked and the other 26 stay walkable.
    EXPECT_EQ(std::count(g.areas.begin(), g.areas.end(), NavArea::NotWalkable), 12);
}

/// Collects its own subtree whenever it is switched on, as a surface builder does.
class CollectOnEnable final : public Component {
  public:
    std::size_t triangles = 0;

  protected:
    // Runs when the component is added to an active object and again each time the object is
    // switched on; the field holds the latest count.
    void OnEnable() override { triangles = NavMeshSourceCollector::Collect(GetTransform()).TriangleCount(); }
};

// The collector must judge the children by their own active state and not by whether they were
// already told to switch on, since the house's components hear of it first. Otherwise the second
// count would miss the tree below.
TEST_F(NavMeshSourceCollectorTest, ABuildAsTheTreeIsSwitchedOnSeesTheObjectsBelowIt) {
    auto& builder = house_->AddComponent<CollectOnEnable>();
    EXPECT_EQ(builder.triangles, 26u);
    house_->SetActive(false);
    house_->SetActive(true);  // the children are told after the house's own components
    EXPECT_EQ(builder.triangles, 26u);
    wall_->SetActive(false);
    house_->SetActive(false);
    house_->SetActive(true);
    // The wall's 12 and the rug's 2 drop out of 26, which leaves the floor.
    EXPECT_EQ(builder.triangles, 12u) << "a child switched off itself still hides its subtree";
}

}  // namespace
}  // namespace engine::test
