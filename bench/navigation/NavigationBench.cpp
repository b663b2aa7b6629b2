// Navigation: building the surface of a small house, and a crowd of residents patrolling it.
#include "AllocationCounter.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/navigation/NavMeshBuilder.hpp"
#include "engine/navigation/NavigationWorld.hpp"

#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <vector>

namespace {

void AppendBox(engine::NavMeshGeometry& g, glm::vec3 centre, glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    std::vector<glm::vec3> vertices;
    vertices.reserve(8);
    for (int i = 0; i < 8; ++i)
        vertices.push_back(centre +
                           glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
    g.Append(vertices, {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                        2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6},
             engine::NavArea::Walkable);
}

/// A 16 x 12 m house: a floor, four outer walls and a grid of rooms whose walls leave door gaps
/// (22 walls in all).
engine::NavMeshGeometry SmallHouse() {
    engine::NavMeshGeometry g;
    AppendBox(g, {0.0f, -0.1f, 0.0f}, {16.0f, 0.2f, 12.0f});
    const float t = 0.2f, h = 2.5f;
    AppendBox(g, {0.0f, h / 2, -6.0f}, {16.0f, h, t});
    AppendBox(g, {0.0f, h / 2, 6.0f}, {16.0f, h, t});
    AppendBox(g, {-8.0f, h / 2, 0.0f}, {t, h, 12.0f});
    AppendBox(g, {8.0f, h / 2, 0.0f}, {t, h, 12.0f});
    // Three inner walls across x, each split in three pieces by two doors.
    for (float x : {-4.0f, 0.0f, 4.0f})
        for (float z : {-4.5f, 0.0f, 4.5f}) AppendBox(g, {x, h / 2, z}, {t, h, 2.2f});
    // Two inner walls along x, each in four pieces.
    for (float z : {-2.0f, 2.0f})
        for (float x : {-6.5f, -2.0f, 2.0f, 6.5f}) AppendBox(g, {x, h / 2, z}, {2.4f, h, t});
    return g;
}

void BM_BuildSmallHouse(benchmark::State& state) {
    const engine::NavMeshGeometry house = SmallHouse();
    const engine::NavMeshBuildSettings settings;
    int polygons = 0;
    for (auto _ : state) {
        auto mesh = engine::NavMeshBuilder::Build(house, settings, "house");
        if (!mesh) {
            state.SkipWithError("the house did not build");
            return;
        }
        polygons = mesh->PolygonCount();
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildSmallHouse)->Unit(benchmark::kMillisecond);

/// Walks its agent between its points the way a patrolling resident does: the next point as soon
/// as the agent reports arrival.
class Patrol final : public engine::Component {
  public:
    Patrol(std::vector<glm::vec3> points) : points_(std::move(points)) {}
    int arrivals = 0;

  protected:
    void OnStart() override { agent_ = GetComponent<engine::NavMeshAgent>(); }
    void OnUpdate(float) override {
        const auto& a = *agent_;
        const bool arrived = !a.PathPending() && a.RemainingDistance() <= a.StoppingDistance() &&
                             (!a.HasPath() || glm::dot(a.Velocity(), a.Velocity()) <= FLT_MIN);
        if (!arrived) return;
        ++arrivals;
        next_ = (next_ + 1) % points_.size();
        agent_->SetDestination(points_[next_]);
    }

  private:
    std::vector<glm::vec3> points_;
    std::size_t next_ = 0;
    engine::NavMeshAgent* agent_ = nullptr;
};

void BM_TenAgentsStep(benchmark::State& state) {
    constexpr int kFramesPerIteration = 1000;
    engine::World world;
    auto& navigation = world.AddSystem<engine::NavigationWorld>();
    if (!navigation.Build(SmallHouse(), {}, "house")) {
        state.SkipWithError("the house did not build");
        return;
    }
    // Twelve room centres; each resident patrols three rooms, standing off the centre at its own
    // angle so that no two of them ever want the same spot.
    std::vector<glm::vec3> rooms;
    for (float z : {-4.0f, 0.0f, 4.0f})
        for (float x : {-6.0f, -2.0f, 2.0f, 6.0f}) rooms.emplace_back(x, 0.0f, z);
    std::vector<Patrol*> patrols;
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::radians(36.0f * static_cast<float>(i));
        const glm::vec3 offset(1.4f * std::cos(angle), 0.0f, 1.4f * std::sin(angle));
        std::vector<glm::vec3> route;
        route.reserve(3);
        for (int k = 0; k < 3; ++k)
            route.push_back(rooms[static_cast<std::size_t>(i + 5 * k) % rooms.size()] + offset);
        engine::GameObject& go = world.CreateGameObject("Resident");
        go.GetTransform().SetPosition(route[0]);
        go.AddComponent<engine::NavMeshAgent>();
        patrols.push_back(&go.AddComponent<Patrol>(route));
    }
    for (int i = 0; i < 120; ++i) world.Step(1.0f / 60.0f);  // paths planned, crowd up to speed

    bench::AllocationScope allocations;
    for (auto _ : state)
        for (int i = 0; i < kFramesPerIteration; ++i) world.Step(1.0f / 60.0f);
    const double steps = static_cast<double>(state.iterations()) * kFramesPerIteration;
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations.Count()) / steps);
    int arrivals = 0;
    for (const Patrol* p : patrols) arrivals += p->arrivals;
    state.counters["arrivals"] = arrivals;
}
BENCHMARK(BM_TenAgentsStep)->Unit(benchmark::kMillisecond);

}  // namespace
