// Engine core: events, routines, frames and template instantiation.
#include "AllocationCounter.hpp"

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/World.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Gives each raise a small, observable effect.
struct Sink {
    int total = 0;
    void OnValue(int v) { total += v; }
};

void BM_EventRaiseFourSubscribers(benchmark::State& state) {
    engine::Event<int> event;
    Sink sinks[4];
    for (Sink& s : sinks) event.Add<&Sink::OnValue>(&s);
    // Opened after the four Add calls, so what subscribing allocates is left out of the count.
    bench::AllocationScope allocations;
    for (auto _ : state) event.Raise(1);
    // Makes the total count as used, so the compiler can't discard the work behind it.
    benchmark::DoNotOptimize(sinks[0].total);
    // An average over the raises: a single allocation in 1000 of them shows as 0.001, not 0.
    state.counters["allocs/raise"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EventRaiseFourSubscribers);

// A component with next to no work of its own, so the timings show mostly the engine's cost of
// updating it.
class Spinner : public engine::Component {
  public:
    float angle = 0.0f;
    // Lets the object template below set angle by name.
    static constexpr auto Fields() { return std::make_tuple(engine::Field("angle", &Spinner::angle)); }

  protected:
    void OnUpdate(float dt) override { angle += dt; }
};

// Never finishes, so the number of live routines stays constant while measuring. The counter is
// held by reference and must exist whenever the routine is resumed.
engine::Routine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_await engine::WaitNextFrame{};
    }
}

void BM_Step1000Routines(benchmark::State& state) {
    engine::World world;
    auto& owner = world.CreateGameObject("Owner").AddComponent<Spinner>();
    int steps = 0;
    for (int i = 0; i < 1000; ++i) owner.StartRoutine(Forever(steps));
    // An untimed frame first, so that first-frame work stays out of both the timing and the
    // allocation count.
    world.Step(0.016f);
    bench::AllocationScope allocations;
    for (auto _ : state) world.Step(0.016f);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Step1000Routines);

void BM_FrameOf2000Components(benchmark::State& state) {
    engine::World world;
    // Two components on each of 1000 objects give the 2000 of the name.
    for (int i = 0; i < 1000; ++i) {
        auto& go = world.CreateGameObject("Object");
        go.AddComponent<Spinner>();
        go.AddComponent<Spinner>();
    }
    world.Step(0.016f);
    bench::AllocationScope allocations;
    for (auto _ : state) world.Step(0.016f);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameOf2000Components);

// A pool of 200 markers (an object with two components and a child) switched off and on again,
// one frame each: what pooled markers, overlays and traps do in steady play (goal: 0 allocations).
void BM_SwitchPooledObjects(benchmark::State& state) {
    engine::World world;
    std::vector<engine::GameObject*> pool;
    for (int i = 0; i < 200; ++i) {
        auto& go = world.CreateGameObject("Marker");
        go.AddComponent<Spinner>();
        // The arrow is a child of the marker, so switching the marker alone affects both: 200
        // calls cover 400 objects with one Spinner each.
        world.CreateGameObject("Arrow", &go.GetTransform()).AddComponent<Spinner>();
        pool.push_back(&go);
    }
    // The step after each switch lets the world run a frame in that state, so one cycle is two
    // frames and allocs/cycle covers both.
    const auto cycle = [&] {
        for (engine::GameObject* go : pool) go->SetActive(false);
        world.Step(0.016f);
        for (engine::GameObject* go : pool) go->SetActive(true);
        world.Step(0.016f);
    };
    // One full cycle before counting, so allocations made only on the first switch are not charged
    // to the steady state.
    cycle();
    bench::AllocationScope allocations;
    for (auto _ : state) cycle();
    state.counters["allocs/cycle"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SwitchPooledObjects);

void BM_Instantiate200ObjectTemplate(benchmark::State& state) {
    engine::TypeRegistry registry;
    registry.Register<Spinner>();
    engine::Json children = engine::Json::array();
    // 199 children and the root make the 200 objects; child i sits at x = i, from 0 to 198.
    for (int i = 0; i < 199; ++i)
        children.push_back({{"name", "Child"},
                            {"transform", {{"position", {i, 0, 0}}}},
                            {"components", {{{"type", "Spinner"}, {"fields", {{"angle", 1.5}}}}}}});
    const engine::Json doc = {{"object", {{"name", "Root"}, {"children", children}}}};
    engine::ContentErrors errors;
    auto tpl = engine::ObjectTemplate::Create(doc, registry, {}, errors);
    // A template that fails to build is reported as a skipped benchmark with the collected errors,
    // and the function returns before the timed loop.
    if (!tpl) {
        state.SkipWithError(errors.Summary().c_str());
        return;
    }
    // Each iteration is a spawn's whole life in a running world: instantiated, a frame in which
    // its components start and update, destroyed, and the frame that frees it.
    engine::World world;
    for (auto _ : state) {
        engine::GameObject* root = tpl->Instantiate(world);
        world.Step(1.0f / 60.0f);
        world.Destroy(*root);
        world.Step(1.0f / 60.0f);
    }
    // An item is one whole spawn and removal of the template, so the rate must be multiplied by
    // 200 to get objects per second.
    state.SetItemsProcessed(state.iterations());
    // Read once the last root has been destroyed and its frame stepped, so it shows what remains
    // in the world, not the size of the template.
    state.counters["objects"] = benchmark::Counter(double(world.ObjectCount()));
}
BENCHMARK(BM_Instantiate200ObjectTemplate);

}  // namespace
