/*
 * Checks which parts of some geometry become walkable and how unusable input is refused. The room
 * tests build through NavigationWorld and probe the surface with nearest-point queries. The others
 * hand small meshes straight to NavMeshBuilder::Build and look at whether a result came back and
 * what was logged. The bad-input cases start from a valid quad and valid settings, spoil one thing
 * each and expect an error that names it.
 */
#include "NavTestSources.hpp"

#include "engine/core/Transform.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/navigation/NavMeshBuilder.hpp"
#include "engine/navigation/NavigationWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace engine::test {
namespace {

// Makes a level square of side 2 * half with its normals up: 4 vertices, 6 indices and 2 areas.
// The expected messages of the bad-input cases depend on these counts.
NavMeshGeometry Quad(float half, float y = 0.0f, NavArea area = NavArea::Walkable) {
    NavMeshGeometry g;
    g.Append({{-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}}, {0, 2, 1, 0, 3, 2},
             area);
    return g;
}

class RoomSurfaceTest : public ::testing::Test {
  protected:
    // A failed assertion here keeps the test body from running, so the queries can rely on a built
    // surface.
    void SetUp() override {
        const NavMeshGeometry geometry =
            NavMeshSourceCollector::Collect(MakeRoomWithWall(world_).GetTransform());
        ASSERT_TRUE(navigation_.Build(geometry, settings_, "room"));
    }

    // Returns nothing when no surface lies within the small search extents, so callers check the
    // result before reading it.
    std::optional<glm::vec3> Nearest(glm::vec3 p) const {
        return navigation_.FindNearestPoint(p, {1.0f, 1.0f, 1.0f});
    }

    World world_;
    NavigationWorld& navigation_ = world_.AddSystem<NavigationWorld>();
    NavMeshBuildSettings settings_;
};

TEST_F(RoomSurfaceTest, OpenFloorIsWalkableAtFloorHeight) {
    const auto p = Nearest({-3.0f, 0.5f, -3.0f});
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->x, -3.0f, 1e-3f);
    EXPECT_NEAR(p->z, -3.0f, 1e-3f);
    // The surface is built from cells, so its height may be off by a little; two cell heights are
    // allowed.
    EXPECT_NEAR(p->y, 0.0f, settings_.cellHeight * 2.0f);
}

TEST_F(RoomSurfaceTest, WallAndItsClearanceAreNotWalkable) {
    // A point on the wall's line projects to the floor at least an agent radius away from it.
    const auto p = Nearest({-2.0f, 0.0f, 0.05f});
    // The query at z = 0.05 is inside the wall, which reaches to 0.1. One cell of slack covers the
    // rounding of the eroded border.
    ASSERT_TRUE(p.has_value());
    EXPECT_GE(std::abs(p->z), 0.1f + settings_.agentRadius - settings_.cellSize);
    EXPECT_LT(p->y, 0.5f) << "the wall's top is too narrow to stand on";
}

TEST_F(RoomSurfaceTest, RoomEdgesAreErodedByTheAgentRadius) {
    const auto p = Nearest({4.99f, 0.0f, -3.0f});
    ASSERT_TRUE(p.has_value());
    // The query is 1 cm from the floor's edge at x = 5, yet the answer must stay about one agent
    // radius inside.
    EXPECT_LE(p->x, 5.0f - settings_.agentRadius + settings_.cellSize);
}

TEST(NavMeshBuilderTest, NotWalkableTrianglesBlockButAreNeverWalked) {
    NavMeshGeometry g = Quad(5.0f);
    // The same quad builds when it is walkable, so the refusal below can only come from its area.
    ASSERT_TRUE(NavMeshBuilder::Build(g, {}).has_value());

    log::ScopedLogCapture capture;
    EXPECT_FALSE(NavMeshBuilder::Build(Quad(5.0f, 0.0f, NavArea::NotWalkable), {}, "props").has_value());
    EXPECT_TRUE(capture.Contains(log::Level::Error, "props: no walkable area"));
}

TEST(NavMeshBuilderTest, SteepTrianglesAreNotWalkable) {
    NavMeshGeometry ramp;  // a 52 degree slope, steeper than the default 45
    // Over a run of 4 the slope rises by about 5.12.
    const float rise = std::tan(glm::radians(52.0f)) * 4.0f;
    ramp.Append({{-2.0f, 0.0f, -2.0f}, {2.0f, 0.0f, -2.0f}, {2.0f, rise, 2.0f}, {-2.0f, rise, 2.0f}},
                {0, 2, 1, 0, 3, 2}, NavArea::Walkable);
    log::ScopedLogCapture capture;
    EXPECT_FALSE(NavMeshBuilder::Build(ramp, {}).has_value());
    // Raising the limit to 60 makes the same ramp build, which rules out its size or winding as
    // the reason for the failure.
    NavMeshBuildSettings steep;
    steep.agentMaxSlope = 60.0f;
    EXPECT_TRUE(NavMeshBuilder::Build(ramp, steep).has_value());
}

// The name also becomes part of the test's name, so it has to be unique and made of letters and
// digits. The expected error may be just a part of the logged line.
struct BadInputCase {
    const char* name;
    std::function<void(NavMeshGeometry&, NavMeshBuildSettings&)> spoil;
    const char* expectedError;
};

class NavMeshBuilderBadInputTest : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(NavMeshBuilderBadInputTest, IsRefusedWithAnErrorNamingTheField) {
    NavMeshGeometry geometry = Quad(5.0f);
    NavMeshBuildSettings settings;
    GetParam().spoil(geometry, settings);
    log::ScopedLogCapture capture;
    EXPECT_FALSE(NavMeshBuilder::Build(geometry, settings, "house").has_value());
    EXPECT_TRUE(capture.Contains(log::Level::Error, GetParam().expectedError)) << capture.Lines().size();
}

// The numbers in the messages follow from the quad: it has 4 vertices, so index 9 is out of range;
// one more index makes 7, which 3 does not divide; one area fewer leaves 1 for 2 triangles.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshBuilderBadInputTest,
    ::testing::Values(
        BadInputCase{"IndexOutOfRange", [](auto& g, auto&) { g.indices[4] = 9; },
                     "house: indices[4] = 9 is out of range (4 vertices)"},
        BadInputCase{"NegativeIndex", [](auto& g, auto&) { g.indices[0] = -1; }, "indices[0] = -1"},
        BadInputCase{"PartialTriangle", [](auto& g, auto&) { g.indices.push_back(0); },
                     "indices: 7 entries is not a whole number of triangles"},
        BadInputCase{"AreaCountMismatch", [](auto& g, auto&) { g.areas.pop_back(); },
                     "areas: 1 entries for 2"},
        BadInputCase{"NanVertex",
                     [](auto& g, auto&) { g.vertices[2].y = std::numeric_limits<float>::quiet_NaN(); },
                     "vertices[2]"},
        BadInputCase{"NoTriangles", [](auto& g, auto&) { g = {}; }, "house: no triangles"},
        BadInputCase{"NegativeRadius", [](auto&, auto& s) { s.agentRadius = -1.0f; },
                     "house: settings: agentRadius = -1"},
        BadInputCase{"SlopeTooSteep", [](auto&, auto& s) { s.agentMaxSlope = 90.0f; }, "agentMaxSlope = 90"},
        BadInputCase{"AgentLowerThanThreeCells", [](auto&, auto& s) { s.agentHeight = 0.1f; },
                     "agentHeight = 0.1 is less than three cellHeight"},
        BadInputCase{"HugeBounds",
                     [](auto& g, auto&) {
                         // The triangles stay valid, but the bounds grow from 10 to 5005 on a
                         // side, too many cells at the default size.
                         g.vertices[2] = {5000.0f, 0.0f, 5000.0f};
                     },
                     "raise cellSize"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::test
