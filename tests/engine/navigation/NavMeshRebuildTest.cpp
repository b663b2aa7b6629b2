/*
 * Replaces the navigation surface while agents are using it. A successful build swaps the surface,
 * puts agents back on it where they stood and makes them request their destination again, so the
 * new path is there after the next step. Destinations outlive a period with no surface, and a
 * failed build changes nothing.
 */
#include "NavAgentFixture.hpp"

#include "engine/log/LogCapture.hpp"

namespace engine::test {
namespace {

using NavMeshRebuildTest = NavAgentFixture;

TEST_F(NavMeshRebuildTest, RebuildingWhileAgentsWalkKeepsThemOnTheirWay) {
    NavMeshAgent& a = MakeAgent({-3.0f, 0.0f, -3.0f}, "A");
    NavMeshAgent& b = MakeAgent({3.5f, 0.0f, 3.0f}, "B");
    // The two cross the gap in opposite directions, so the rebuilds hit both in the middle of a
    // detour.
    ASSERT_TRUE(a.SetDestination({-3.0f, 0.0f, 3.0f}));
    ASSERT_TRUE(b.SetDestination({-4.0f, 0.0f, -4.0f}));
    Run(40);
    const glm::vec3 aBefore = a.GetTransform().Position();
    const std::uint64_t version = navigation_.NavMeshVersion();

    // As a level does when its house becomes active: build at once, and again a frame later.
    ASSERT_TRUE(BuildRoom());
    EXPECT_LT(glm::distance(a.GetTransform().Position(), aBefore), 0.05f) << "re-placed where it stood";
    EXPECT_TRUE(a.PathPending()) << "asks again for its destination";
    world_.Step(kFrame);
    ASSERT_TRUE(BuildRoom());
    // Each successful build raises the version by one, even though the geometry is the same.
    EXPECT_EQ(navigation_.NavMeshVersion(), version + 2);

    ASSERT_GE(RunUntil([&] { return Arrived(a) && Arrived(b); }), 0);
    EXPECT_NEAR(a.GetTransform().Position().z, 3.0f, 0.06f);
    EXPECT_NEAR(b.GetTransform().Position().x, -4.0f, 0.06f);
}

TEST_F(NavMeshRebuildTest, RebuildWithAClosedGapTurnsTheWalkIntoAPartialPath) {
    NavMeshAgent& agent = MakeAgent({-3.0f, 0.0f, -3.0f});
    ASSERT_TRUE(agent.SetDestination({-3.0f, 0.0f, 3.0f}));
    Run(10);
    ASSERT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    // The plug spans X from 3 to 5 and so fills the gap up to the floor's edge. It must hang below
    // the room to be collected.
    MakeBox(world_, "Plug", {4.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 0.2f}, &room_->GetTransform());
    ASSERT_TRUE(BuildRoom());
    world_.Step(kFrame);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    ASSERT_GE(RunUntil([&] { return Arrived(agent); }), 0);
    EXPECT_LT(agent.GetTransform().Position().z, 0.0f) << "stays on its own side";
}

TEST_F(NavMeshRebuildTest, ClearingTheSurfaceTakesAgentsOffItUntilTheNextBuild) {
    NavMeshAgent& agent = MakeAgent({-3.0f, 0.0f, -3.0f});
    ASSERT_TRUE(agent.SetDestination({3.0f, 0.0f, -3.0f}));
    Run(10);
    navigation_.SetNavMesh(NavMesh{});
    EXPECT_FALSE(navigation_.HasNavMesh());
    EXPECT_FALSE(agent.IsOnNavMesh());
    const glm::vec3 held = agent.GetTransform().Position();
    Run(10);
    // Without a surface the agent holds its object exactly still, although its destination is kept
    // for the next build.
    EXPECT_EQ(agent.GetTransform().Position(), held);

    ASSERT_TRUE(BuildRoom());
    EXPECT_TRUE(agent.IsOnNavMesh());
    ASSERT_GE(RunUntil([&] { return Arrived(agent); }), 0);
    EXPECT_NEAR(agent.GetTransform().Position().x, 3.0f, 0.06f) << "the destination survived the gap";
}

TEST_F(NavMeshRebuildTest, FailedBuildKeepsTheCurrentSurface) {
    log::ScopedLogCapture capture;
    EXPECT_FALSE(navigation_.Build(NavMeshGeometry{}, settings_, "empty"));
    EXPECT_TRUE(navigation_.HasNavMesh());
}

}  // namespace
}  // namespace engine::test
