// Pooled traps switched off and on: 20 trap objects, each a trigger volume with a static collider
// under it, the way a level's trap pool hands them out and takes them back. Reports the heap
// allocations of each off-and-on cycle (goal: 0 in steady play).

#include "AllocationCounter.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_SwitchPooledTraps(benchmark::State& state) {
    engine::World world;
    world.AddSystem<engine::PhysicsWorld>();
    std::vector<engine::GameObject*> pool;
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& trap = world.CreateGameObject("trap");
        trap.GetTransform().SetPosition({float(i), 0.0f, 0.0f});
        auto& volume = trap.AddComponent<engine::SphereCollider>();
        volume.SetTrigger(true);
        volume.SetRadius(0.4f);
        world.CreateGameObject("base", &trap.GetTransform()).AddComponent<engine::BoxCollider>();
        pool.push_back(&trap);
    }
    const auto cycle = [&] {
        for (engine::GameObject* trap : pool) trap->SetActive(false);
        world.Step(0.02f);
        for (engine::GameObject* trap : pool) trap->SetActive(true);
        world.Step(0.02f);
    };
    cycle();
    const bench::AllocationScope allocations;
    for (auto _ : state) cycle();
    state.counters["allocs/cycle"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SwitchPooledTraps)->Unit(benchmark::kMicrosecond);

}  // namespace
