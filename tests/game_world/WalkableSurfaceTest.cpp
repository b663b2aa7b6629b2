// The demo house's walkable surface, built from its colliders when the house becomes active and
// looked at once more a frame later, and residents' agents walking on it.
#include "GameWorldFixture.hpp"

#include "engine/core/Transform.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "project/game/GameLayers.hpp"
#include "tools/navigation/NavMeshRuntime.hpp"

namespace Corvane::GameWorld {
namespace {

class WalkableSurfaceTest : public GameWorldFixture {
  protected:
    // The surface is built while the house is spawned, before any step, so the tests here start
    // with version 1.
    void SetUp() override { house = &Spawn("demo/DemoHouse"); }

    glm::vec3 Point(const char* name) const { return house->GetTransform().Find(name)->Position(); }

    // The agent is returned only after one step, because it takes its place on the surface during
    // that step and a destination can be set only from there.
    engine::NavMeshAgent& SpawnResidentAt(const glm::vec3& position) {
        engine::GameObject& resident = Spawn("characters/Resident");
        resident.GetTransform().SetPosition(position);
        auto* agent = resident.GetComponent<engine::NavMeshAgent>();
        agent->SetSpeed(3.5f);
        Step(1);  // placed on the surface
        return *agent;
    }

    engine::GameObject* house = nullptr;
};

// NavMeshVersion counts the builds, so an unchanged number means that a look at the colliders led
// to no new build.
TEST_F(WalkableSurfaceTest, TheHouseBuildsItsSurfaceWhenActivatedAndAgainAFrameLaterOnlyIfItChanged) {
    EXPECT_TRUE(navigation.HasNavMesh());
    EXPECT_EQ(navigation.NavMeshVersion(), 1u);
    Step(1);
    EXPECT_EQ(navigation.NavMeshVersion(), 1u) << "a frame later nothing changed: no second build";
    Step(5);
    EXPECT_EQ(navigation.NavMeshVersion(), 1u) << "no more builds while the house stays on";

    house->SetActive(false);
    EXPECT_EQ(navigation.NavMeshVersion(), 1u) << "switching off builds nothing";
    house->SetActive(true);
    EXPECT_EQ(navigation.NavMeshVersion(), 1u) << "its own surface is still installed";

    // Something that settles within the activation's frame is built in a frame later.
    house->SetActive(false);
    house->SetActive(true);
    // The crate arrives after the activation has already looked at the colliders, so only the
    // second look, during the next step, can find it and raise the version to 2.
    engine::GameObject& crate = world.CreateGameObject("Crate", &house->GetTransform());
    crate.GetTransform().SetPosition({-3.0f, 0.5f, -3.0f});
    crate.SetLayer(Project::GameLayers::Walls);
    crate.AddComponent<engine::BoxCollider>();
    Step(1);
    EXPECT_EQ(navigation.NavMeshVersion(), 2u);
    house->SetActive(true);
    house->SetActive(false);  // before the next frame: the second look goes with the routine
    Step(2);
    EXPECT_EQ(navigation.NavMeshVersion(), 2u);
    EXPECT_TRUE(navigation.HasNavMesh()) << "the last surface stays";
}

TEST_F(WalkableSurfaceTest, WallsAreCutOutOfTheFloor) {
    const glm::vec3 extents(2.0f, 1.0f, 2.0f);
    // The inner wall stands on x = 0 from z = -5 to 2; its surface keeps the agent radius clear.
    const auto besideWall = navigation.FindNearestPoint({0.0f, 0.0f, -3.0f}, extents);
    // The query point lies inside the wall, so the nearest surface may be on either side and only
    // the distance from x = 0 is checked. Half the wall's thickness plus the agent radius is 0.125
    // + 0.35 = 0.475; the accepted range is 0.375 to 0.675.
    ASSERT_TRUE(besideWall);
    EXPECT_GT(std::abs(besideWall->x), 0.125f + 0.35f - 0.1f);
    EXPECT_LT(std::abs(besideWall->x), 0.125f + 0.35f + 0.2f);
    EXPECT_NEAR(besideWall->y, 0.0f, 0.1f) << "on the floor's top, not on the wall";
    // The sealed closet is walkable inside, though nothing leads there.
    const auto inCloset = navigation.FindNearestPoint(Point("Closet"), extents);
    ASSERT_TRUE(inCloset);
    EXPECT_LT(glm::length(*inCloset - Point("Closet")), 0.1f);
    // The search box reaches 2 to each side, from x = 10 to 14, while the house ends at x = 7.
    EXPECT_FALSE(navigation.FindNearestPoint({12.0f, 0.0f, 0.0f}, extents)) << "nothing outside the house";
}

TEST_F(WalkableSurfaceTest, AResidentWalksAroundTheWallAndReportsItsArrival) {
    engine::NavMeshAgent& agent = SpawnResidentAt(Point("Spawn"));
    const glm::vec3 destination = Point("Destination");
    ASSERT_TRUE(agent.SetDestination(destination));
    // Asked before the step that computes the path, when the remaining distance does not yet
    // describe the new route and must not pass for an arrival.
    EXPECT_FALSE(CheckNavMeshComeDestination(agent)) << "a pending path has not arrived";
    Step(1);
    const float straight = glm::length(destination - agent.GetTransform().Position());
    const float firstRemaining = agent.RemainingDistance();
    EXPECT_GT(firstRemaining, straight + 3.0f) << "the path goes round the wall's end";
    EXPECT_EQ(agent.PathStatus(), engine::NavPathStatus::Complete);

    float farthestNorth = -10.0f;
    float lastRemaining = firstRemaining;
    // The condition also records the route as it is polled, and keeps the last remaining distance
    // seen before the arrival is reported.
    const int frames = StepUntil([&] {
        farthestNorth = std::max(farthestNorth, agent.GetTransform().Position().z);
        const bool arrived = CheckNavMeshComeDestination(agent);
        if (!arrived) {
            EXPECT_GT(agent.RemainingDistance(), agent.StoppingDistance());
            lastRemaining = agent.RemainingDistance();
        }
        return arrived;
    });
    ASSERT_GT(frames, 0) << "arrives within the time allowed";
    // The wall runs from the house's edge at z = -5 to z = 2, so the way round leads past its
    // northern end.
    EXPECT_GT(farthestNorth, 2.0f) << "passed north of the wall";
    EXPECT_LT(lastRemaining, 0.5f);
    EXPECT_LE(agent.RemainingDistance(), agent.StoppingDistance());
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    EXPECT_LT(glm::length(agent.GetTransform().Position() - destination), agent.StoppingDistance() + 0.1f);
}

TEST_F(WalkableSurfaceTest, AnUnreachableDestinationEndsWhereThePathEnds) {
    engine::NavMeshAgent& agent = SpawnResidentAt(Point("Destination"));
    const glm::vec3 closet = Point("Closet");
    // The closet has a surface of its own, so the destination is accepted; that no path leads
    // there shows only in the path status a step later.
    ASSERT_TRUE(agent.SetDestination(closet));
    Step(1);
    EXPECT_EQ(agent.PathStatus(), engine::NavPathStatus::Partial);
    ASSERT_GT(StepUntil([&] { return CheckNavMeshComeDestination(agent); }), 0)
        << "the end of a partial path counts as come";
    const glm::vec3 stop = agent.GetTransform().Position();
    EXPECT_GT(glm::length(stop - closet), 1.0f);
    EXPECT_FALSE(stop.x > 4.0f && stop.z < -2.0f) << "never inside the closet";

    // A destination off every surface is refused, and the agent stays where it stands.
    EXPECT_FALSE(agent.SetDestination({40.0f, 0.0f, 40.0f}));
    // Gives the agent time to move, in case the refused request had started a walk or cleared the
    // earlier arrival.
    Step(20);
    EXPECT_TRUE(CheckNavMeshComeDestination(agent));
    EXPECT_LT(glm::length(agent.GetTransform().Position() - stop), 1e-3f);
}

TEST_F(WalkableSurfaceTest, WithoutItsSurfaceTheRuntimeSaysSoEachTime) {
    // Capturing starts before the component is added, so that what is logged during its activation
    // is caught too.
    engine::log::ScopedLogCapture capture;
    world.CreateGameObject("Lonely").AddComponent<Tools::NavMeshRuntime>();
    Step(2);
    std::size_t said = 0;
    for (const std::string& line : capture.Lines())
        said += line.find("NavMeshRuntime -> BuildNavMesh -> Lonely: _navMeshSurface is not set") !=
                std::string::npos;
    // One message comes from the activation and one from the look a frame later; the second of the
    // two steps shows that no third follows.
    EXPECT_EQ(said, 2u);
    EXPECT_EQ(navigation.NavMeshVersion(), 1u) << "the house's surface is untouched";
}

}  // namespace
}  // namespace Corvane::GameWorld
