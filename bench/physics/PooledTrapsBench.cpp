// Pooled traps and figures switched off and on, the way a level's pools hand them out and take them
// back. Reports the heap allocations of each off-and-on cycle (goal: 0 in steady play).

#include "AllocationCounter.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Times switching the pool off for a fixed step and on again, after one cycle that lets every
// object be switched once, and counts the allocations per cycle.
void MeasureSwitching(benchmark::State& state, engine::World& world,
                      const std::vector<engine::GameObject*>& pool) {
    const auto cycle = [&] {
        for (engine::GameObject* object : pool) object->SetActive(false);
        world.Step(0.02f);
        for (engine::GameObject* object : pool) object->SetActive(true);
        world.Step(0.02f);
    };
    cycle();
    const bench::AllocationScope allocations;
    for (auto _ : state) cycle();
    state.counters["allocs/cycle"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                        static_cast<double>(state.iterations()));
}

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
    MeasureSwitching(state, world, pool);
}
BENCHMARK(BM_SwitchPooledTraps)->Unit(benchmark::kMicrosecond);

// Pooled figures: 10 figures of 10 limbs (a root and nine children), every limb a kinematic body
// with its own capsule, like an animated ragdoll, switched off for a fixed step and on again.
void BM_SwitchPooledFigures(benchmark::State& state) {
    engine::World world;
    world.AddSystem<engine::PhysicsWorld>();
    std::vector<engine::GameObject*> pool;
    const auto limb = [](engine::GameObject& go) {
        go.AddComponent<engine::CapsuleCollider>().SetRadius(0.08f);
        go.AddComponent<engine::Rigidbody>().SetKinematic(true);
    };
    for (int f = 0; f < 10; ++f) {
        engine::GameObject& root = world.CreateGameObject("figure");
        root.GetTransform().SetPosition({2.0f * float(f), 0.0f, 0.0f});
        limb(root);
        for (int l = 1; l < 10; ++l) {
            engine::GameObject& part = world.CreateGameObject("limb", &root.GetTransform());
            part.GetTransform().SetLocalPosition({0.1f * float(l % 3), 0.2f * float(l), 0.0f});
            limb(part);
        }
        pool.push_back(&root);
    }
    MeasureSwitching(state, world, pool);
}
BENCHMARK(BM_SwitchPooledFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
