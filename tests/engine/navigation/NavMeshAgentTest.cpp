/*
 * Walks agents over the walled room of the fixture and checks their paths, braking, placement and
 * bookkeeping. A typical test places an agent, gives it a destination and steps the world at 60
 * frames a second until Arrived holds or the frame limit runs out. SetDestination merely files a
 * request; the path exists after a following step, so tests step before they look at it. The
 * room's floor ends at x = 5, and a thin wall along z = 0 leaves a gap beyond x = 3, so crossing
 * from one side to the other means a detour.
 */
#include "NavAgentFixture.hpp"

#include "engine/log/LogCapture.hpp"

#include <cmath>
#include <limits>

namespace engine::test {
namespace {

// Distances to a goal are compared without height, because the agent stands on the built surface,
// which need not match the floor's height exactly.
glm::vec2 Flat(glm::vec3 v) {
    return {v.x, v.z};
}

using NavMeshAgentTest = NavAgentFixture;

TEST_F(NavMeshAgentTest, WalksAroundTheWallAndArrives) {
    NavMeshAgent& agent = MakeAgent({-3.0f, 0.0f, -3.0f});
    const glm::vec3 goal(-3.0f, 0.0f, 3.0f);
    ASSERT_TRUE(agent.SetDestination(goal));
    // While the request is pending the remaining distance is infinite, so an owner that polls
    // Arrived right after setting a destination is not told that the agent is already there.
    EXPECT_TRUE(agent.PathPending());
    EXPECT_EQ(agent.RemainingDistance(), std::numeric_limits<float>::infinity());
    EXPECT_FALSE(Arrived(agent));

    world_.Step(kFrame);
    ASSERT_FALSE(agent.PathPending());
    ASSERT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    // Around the gap at x > 3 and back: far longer than the 6 m straight line through the wall.
    EXPECT_GT(agent.RemainingDistance(), 13.0f);

    // From (-3, -3) to the wall's end at (3, 0) is about 6.7 m and the way back is as long, so
    // even a path that hugs the corner measures about 13.4 m.
    float previous = agent.RemainingDistance();
    int rises = 0;
    // RunUntil calls the condition before each step, so it also serves as a per-frame probe of
    // position and remaining distance.
    const int frames = RunUntil([&] {
        const glm::vec3 p = agent.GetTransform().Position();
        // The band is the wall's half thickness of 0.1 plus the agent's radius. While its centre
        // is inside the band, the agent has to be in the gap.
        if (std::abs(p.z) < 0.1f + agent.Radius()) {
            EXPECT_GT(p.x, 3.0f) << "walked through the wall at z = " << p.z;
        }
        if (agent.RemainingDistance() > previous + 1e-3f) ++rises;
        previous = agent.RemainingDistance();
        return Arrived(agent);
    });
    ASSERT_GE(frames, 0) << "never arrived; remaining " << agent.RemainingDistance();
    EXPECT_EQ(rises, 0) << "the remaining distance only shrinks on the way";
    EXPECT_NEAR(glm::distance(Flat(agent.GetTransform().Position()), Flat(goal)), 0.0f, 0.06f);
    // Arrived also accepts a tiny leftover speed or a missing path; this asks for exactly zero.
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f)) << "an arrived agent stands still";
    // Roughly the path length over the top speed, plus braking at the end.
    EXPECT_GT(frames * kFrame, 13.0f / agent.Speed());
    EXPECT_LT(frames * kFrame, 13.0f / agent.Speed() + 3.0f);

    Run(30);
    EXPECT_TRUE(Arrived(agent)) << "it stays arrived";
}

TEST_F(NavMeshAgentTest, UnreachableDestinationGivesAPartialPathToTheNearestPoint) {
    // The island spans X from 10.5 to 13.5 with its top at height 0, and the floor ends at 5, so
    // no walkable link exists. It is parented to the room because BuildRoom collects that subtree
    // alone, and the surface from SetUp does not know it yet.
    MakeBox(world_, "Island", {12.0f, -0.1f, 0.0f}, {3.0f, 0.2f, 3.0f}, &room_->GetTransform());
    ASSERT_TRUE(BuildRoom());
    NavMeshAgent& agent = MakeAgent({0.0f, 0.0f, -3.0f});
    ASSERT_TRUE(agent.SetDestination({12.0f, 0.0f, 0.0f}));
    world_.Step(kFrame);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    // The remaining distance measures the way to the mainland's edge, not to the island.
    const glm::vec3 edge(5.0f - settings_.agentRadius, 0.0f, 0.0f);
    EXPECT_NEAR(agent.RemainingDistance(), glm::distance(Flat(agent.GetTransform().Position()), Flat(edge)),
                0.3f);

    ASSERT_GE(RunUntil([&] { return Arrived(agent); }), 0);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    EXPECT_NEAR(agent.GetTransform().Position().x, edge.x, 0.15f);
    EXPECT_NEAR(agent.GetTransform().Position().z, 0.0f, 0.15f);
    EXPECT_LE(agent.RemainingDistance(), 0.05f);
    const glm::vec3 stop = agent.GetTransform().Position();
    // Two seconds of standing show that the agent does not keep pushing towards the island or
    // creep along the edge.
    Run(120);
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), stop), 1e-3f) << "it waits at the edge";
}

TEST_F(NavMeshAgentTest, DestinationFarFromAnySurfaceIsRefusedAndThePathKept) {
    NavMeshAgent& agent = MakeAgent({-3.0f, 0.0f, -3.0f});
    ASSERT_TRUE(agent.SetDestination({3.0f, 0.0f, -3.0f}));
    Run(5);
    // The point is 50 m above the floor. A refusal returns false and must leave the earlier
    // destination and its path untouched, which the arrival at x = 3 confirms.
    EXPECT_FALSE(agent.SetDestination({0.0f, 50.0f, 0.0f}));
    EXPECT_EQ(agent.Destination(), glm::vec3(3.0f, 0.0f, -3.0f));
    ASSERT_GE(RunUntil([&] { return Arrived(agent); }), 0);
    EXPECT_NEAR(agent.GetTransform().Position().x, 3.0f, 0.06f);
}

TEST_F(NavMeshAgentTest, DisabledAgentStopsMovingItsObjectAndForgetsItsPath) {
    NavMeshAgent& agent = MakeAgent({-3.0f, 0.0f, -3.0f});
    ASSERT_TRUE(agent.SetDestination({3.0f, 0.0f, -3.0f}));
    Run(30);
    ASSERT_GT(glm::length(agent.Velocity()), 0.5f);
    agent.SetEnabled(false);
    // Disabling takes effect at once, with no step in between: the agent leaves the navigation
    // world, and both path and velocity are cleared.
    EXPECT_EQ(navigation_.AgentCount(), 0u);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    const glm::vec3 held = agent.GetTransform().Position();
    Run(60);
    EXPECT_EQ(agent.GetTransform().Position(), held);

    agent.SetEnabled(true);
    Run(30);
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), held), 0.01f)
        << "back on, it stands where it was";
    // Arrived needs a remaining distance within the stopping distance, so the old walk to x = 3
    // has not been taken up again.
    EXPECT_TRUE(Arrived(agent));
}

TEST_F(NavMeshAgentTest, StoppingDistanceEndsTheWalkEarlyWithZeroVelocity) {
    NavMeshAgent& agent = MakeAgent({-4.0f, 0.0f, -3.0f});
    agent.SetStoppingDistance(1.5f);
    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, -3.0f}));
    ASSERT_GE(RunUntil([&] { return Arrived(agent); }), 0);
    // The walk is a straight line along z = -3, so stopping 1.5 short of x = 4 gives 2.5.
    EXPECT_NEAR(agent.GetTransform().Position().x, 2.5f, 0.15f);
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
}

TEST_F(NavMeshAgentTest, StoppedAgentBrakesAndResumesOnItsPath) {
    NavMeshAgent& agent = MakeAgent({-4.0f, 0.0f, -3.0f});
    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, -3.0f}));
    Run(30);
    agent.SetStopped(true);
    // Stopping is gradual, so the test waits up to 120 frames, or two seconds, for the velocity to
    // become exactly zero.
    ASSERT_GE(RunUntil([&] { return agent.Velocity() == glm::vec3(0.0f); }, 120), 0) << "brakes to a halt";
    const glm::vec3 held = agent.GetTransform().Position();
    Run(30);
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), held), 1e-4f);
    EXPECT_TRUE(agent.HasPath());
    // Being stopped is not arriving: the path is kept and the remaining distance is still longer
    // than the stopping distance.
    EXPECT_FALSE(Arrived(agent));

    agent.SetStopped(false);
    // Clearing the flag is enough to walk on; no new destination is set.
    ASSERT_GE(RunUntil([&] { return Arrived(agent); }), 0);
    EXPECT_NEAR(agent.GetTransform().Position().x, 4.0f, 0.06f);
}

TEST_F(NavMeshAgentTest, ObjectMovedByItsOwnerIsPlacedThereAndKeepsItsDestination) {
    NavMeshAgent& agent = MakeAgent({-4.0f, 0.0f, -3.0f});
    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, -3.0f}));
    Run(20);
    agent.GetTransform().SetPosition({-1.0f, 0.7f, 3.0f});  // beyond the wall, a little above the floor
    world_.Step(kFrame);
    EXPECT_NEAR(agent.GetTransform().Position().y, 0.0f, 0.1f) << "snapped down onto the floor";
    // The agent accepts the new place instead of pulling its object back to z = -3, and then finds
    // a way around the wall to the old destination.
    EXPECT_GT(agent.GetTransform().Position().z, 2.5f);
    ASSERT_GE(RunUntil([&] { return Arrived(agent); }), 0);
    EXPECT_NEAR(agent.GetTransform().Position().x, 4.0f, 0.06f);
    EXPECT_NEAR(agent.GetTransform().Position().z, -3.0f, 0.06f);
}

TEST_F(NavMeshAgentTest, TurningTheObjectEveryFrameDoesNotSlowTheAgent) {
    NavMeshAgent& agent = MakeAgent({-4.0f, 0.0f, -3.0f});
    agent.SetSpeed(2.0f);
    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, -3.0f}));
    float fastest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        // The owner faces the way it walks, as the game's characters do.
        agent.GetTransform().SetLocalEulerAngles({0.0f, static_cast<float>(frame * 7 % 360), 0.0f});
        world_.Step(kFrame);
        fastest = std::max(fastest, glm::length(agent.Velocity()));
    }
    EXPECT_GT(fastest, 1.9f) << "reaches its speed: a turn is not a move";
    // One second at speed 2 covers at most 2 m, from -4 to -2. Getting past -2.5 leaves half a
    // metre for speeding up.
    EXPECT_GT(agent.GetTransform().Position().x, -2.5f);
}

TEST_F(NavMeshAgentTest, WarpPlacesOnTheNearestPointAndDropsThePath) {
    NavMeshAgent& agent = MakeAgent({-4.0f, 0.0f, -3.0f});
    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, -3.0f}));
    Run(5);
    ASSERT_TRUE(agent.Warp({-2.0f, 0.3f, 0.0f}));  // onto the wall: lands beside it
    EXPECT_FALSE(agent.HasPath());
    const glm::vec3 p = agent.GetTransform().Position();
    // The target is on the wall's centre line, so the nearest surface is beyond its half thickness
    // of 0.1 plus the agent's radius, give or take one cell.
    EXPECT_GE(std::abs(p.z), 0.1f + settings_.agentRadius - settings_.cellSize);
    EXPECT_NEAR(p.x, -2.0f, 0.05f);
    Run(30);
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), p), 1e-3f);
    EXPECT_TRUE(Arrived(agent));

    log::ScopedLogCapture capture;
    // A failed warp returns false and leaves the agent where the earlier one put it.
    EXPECT_FALSE(agent.Warp({0.0f, 40.0f, 0.0f}));
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), p), 1e-3f);
}

// The agent joins in stages. Without a navigation system it warns and refuses destinations; one
// step after the system is added it is registered; the first build then places it on the surface
// without a further step.
TEST_F(NavMeshAgentTest, AgentsWithoutASurfaceOrSystemWaitAndJoinLater) {
    World world;
    NavMeshAgent* agent = nullptr;
    {
        log::ScopedLogCapture capture;
        GameObject& go = world.CreateGameObject("Early");
        go.GetTransform().SetPosition({-3.0f, 0.0f, -3.0f});
        agent = &go.AddComponent<NavMeshAgent>();
        EXPECT_TRUE(capture.Contains(log::Level::Warning, "'Early': the world has no NavigationWorld"));
        EXPECT_FALSE(agent->SetDestination({3.0f, 0.0f, -3.0f}));
    }
    auto& navigation = world.AddSystem<NavigationWorld>();
    world.Step(kFrame);
    EXPECT_EQ(navigation.AgentCount(), 1u);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({3.0f, 0.0f, -3.0f})) << "no surface yet";

    GameObject& room = MakeRoomWithWall(world);
    ASSERT_TRUE(navigation.Build(NavMeshSourceCollector::Collect(room.GetTransform()), {}));
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({3.0f, 0.0f, -3.0f}));
}

// Both walk the same line towards each other, so one of them at least must give way. The distance
// is sampled before the arrival check on each poll, and a fifth of the summed radii is allowed as
// overlap.
TEST_F(NavMeshAgentTest, TwoAgentsCrossingDoNotOverlap) {
    NavMeshAgent& a = MakeAgent({-4.0f, 0.0f, -3.0f}, "A");
    NavMeshAgent& b = MakeAgent({4.0f, 0.0f, -3.0f}, "B");
    ASSERT_TRUE(a.SetDestination({4.0f, 0.0f, -3.0f}));
    ASSERT_TRUE(b.SetDestination({-4.0f, 0.0f, -3.0f}));
    float closest = 100.0f;
    ASSERT_GE(RunUntil([&] {
                  closest = std::min(closest,
                                     glm::distance(a.GetTransform().Position(), b.GetTransform().Position()));
                  return Arrived(a) && Arrived(b);
              }),
              0);
    EXPECT_GT(closest, (a.Radius() + b.Radius()) * 0.8f);
}

}  // namespace
}  // namespace engine::test
