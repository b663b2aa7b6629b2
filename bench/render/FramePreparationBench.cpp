// Frame preparation of the demo scene (a 50-piece house, 10 figures with vision cones rebuilt
// every frame, a coin fountain): the CPU work before any GL call, with its draw calls and heap
// allocations per steady-state frame (goal: 0). A second benchmark also draws the frame with GL
// on an offscreen context when the machine has one.
#include "AllocationCounter.hpp"
#include "engine/core/World.hpp"
#include "engine/render/FramePlanner.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/render/Renderer.hpp"
#include "game/looks/DemoScene.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace engine;
using namespace engine::render;
using namespace Corvane::Pilfero::Game::Looks;

constexpr float kFrame = 1.0f / 60.0f;
const glm::vec2 kScreen(1280.0f, 720.0f);

struct Fixture {
    World world;
    RenderScene& scene = world.AddSystem<RenderScene>(world);
    DemoScene demo{world, DemoSceneOptions{.characters = 10, .particles = true}};
    FramePlanner planner;
    float time = 0.0f;

    /// One frame of the world: simulation (particles), figures moving and cones rebuilt.
    void Simulate() {
        time += kFrame;
        world.Step(kFrame);
        demo.Update(time);
    }
    void WarmUp() {
        // Let vectors reach their steady sizes (the fountain fills up over its lifetime).
        for (int i = 0; i < 180; ++i) {
            Simulate();
            planner.Prepare(scene, kScreen);
        }
    }
};

void BM_PrepareFrame(benchmark::State& state) {
    Fixture f;
    f.WarmUp();
    std::uint64_t frames = 0, allAllocations = 0, renderAllocations = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        const bench::AllocationScope all;
        f.time += kFrame;
        f.world.Step(kFrame);
        const bench::AllocationScope render;
        f.demo.Update(f.time);
        const FramePlan& plan = f.planner.Prepare(f.scene, kScreen);
        benchmark::DoNotOptimize(plan.instances.data());
        renderAllocations += render.Count();
        allAllocations += all.Count();
        ++frames;
    }
    const FramePlan& plan = f.planner.Plan();
    state.counters["drawCalls"] = static_cast<double>(plan.SceneDrawCalls());
    state.counters["instances"] = static_cast<double>(plan.instances.size());
    const std::size_t quads = plan.particleVertices.size() / 4;
    state.counters["particles"] = static_cast<double>(quads);
    state.counters["renderAllocsPerFrame"] =
        static_cast<double>(renderAllocations) / static_cast<double>(frames);
    state.counters["allocsPerFrame"] = static_cast<double>(allAllocations) / static_cast<double>(frames);
}
BENCHMARK(BM_PrepareFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawFrameOffscreen(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    RenderWindowSettings settings;
    settings.hidden = true;
    settings.vsync = false;
    settings.width = static_cast<int>(kScreen.x);
    settings.height = static_cast<int>(kScreen.y);
    std::string why;
    std::optional<RenderWindow> window = RenderWindow::Open(settings, why);
    if (!window) {
        state.SkipWithError(("no offscreen GL context: " + why).c_str());
        return;
    }
    {
        Renderer renderer(window->Api());
        Fixture f;
        for (int i = 0; i < 60; ++i) {
            f.Simulate();
            renderer.RenderFrame(f.scene, window->DrawableSize());
            window->Swap();
        }
        std::uint64_t frames = 0, allocations = 0;
        for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
            f.Simulate();
            const bench::AllocationScope scope;
            renderer.RenderFrame(f.scene, window->DrawableSize());
            allocations += scope.Count();
            window->Swap();
            ++frames;
        }
        state.counters["drawCalls"] = static_cast<double>(renderer.LastFrame().drawCalls);
        state.counters["triangles"] = static_cast<double>(renderer.LastFrame().triangles);
        state.counters["renderAllocsPerFrame"] =
            static_cast<double>(allocations) / static_cast<double>(frames);
    }
}
BENCHMARK(BM_DrawFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
