// Building the walkable surface of the demo house from its colliders, as a house does each time it
// is switched on: collecting the colliders' triangles alone, the whole build (collect, voxelise,
// install), and the look a frame later that finds nothing changed.
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/navigation/ColliderNavMeshSources.hpp"
#include "engine/navigation/NavMeshSource.hpp"
#include "engine/navigation/NavMeshSurface.hpp"
#include "engine/navigation/NavigationTypes.hpp"
#include "engine/navigation/NavigationWorld.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "project/ProjectTypes.hpp"
#include "project/game/ragdoll/RagdollCameraTypes.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

/// The demo house in a world of its own.
struct DemoHouse {
    DemoHouse() {
        Corvane::Project::RegisterProjectTypes(registry);
        // Registering the project's types may already have brought these in, so each further set
        // is added only when its probe type is absent from the registry. The checks therefore have
        // to follow RegisterProjectTypes.
        if (registry.Find("NavMeshSurface") == nullptr) engine::RegisterNavigationTypes(registry);
        if (registry.Find("NavMeshRuntime") == nullptr)
            Corvane::Project::RegisterRagdollCameraTypes(registry);
        world.AddSystem<engine::PhysicsWorld>();
        navigation = &world.AddSystem<engine::NavigationWorld>();
        // Puts collider-backed providers into the navigation world before the house exists; the
        // collecting benchmark passes that same provider list to the collector.
        engine::AddColliderNavMeshSources(*navigation);
        auto& assets = world.AddSystem<engine::AssetDatabase>(PILFERO_ASSETS_DIR, registry);
        if (auto tpl = assets.Load<engine::ObjectTemplate>("demo/DemoHouse")) {
            engine::GameObject* house = tpl->Instantiate(world);
            surface = house->GetComponent<engine::NavMeshSurface>();
        }
    }

    // Declared ahead of the world so that it is destroyed after it: the asset database living in
    // the world was given this registry.
    engine::TypeRegistry registry;
    engine::World world;
    engine::NavigationWorld* navigation = nullptr;
    // Borrowed from the instantiated house. It stays null when the template does not load, which
    // is why both benchmarks test it before timing anything.
    engine::NavMeshSurface* surface = nullptr;
};

void BM_CollectDemoHouseColliders(benchmark::State& state) {
    DemoHouse house;
    if (house.surface == nullptr) {
        state.SkipWithError("the demo house did not load");
        return;
    }
    std::size_t triangles = 0;
    for (auto _ : state) {
        // The geometry is a fresh object in each iteration, so creating and releasing its buffers
        // counts in the time, while loading the house above does not.
        const engine::NavMeshGeometry geometry =
            engine::NavMeshSourceCollector::Collect(house.surface->GetTransform(), house.surface->LayerMask(),
                                                    false, house.navigation->SourceProviders());
        triangles = geometry.TriangleCount();
        benchmark::DoNotOptimize(geometry.vertices.data());
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_CollectDemoHouseColliders)->Unit(benchmark::kMicrosecond);

void BM_BuildDemoHouseSurface(benchmark::State& state) {
    DemoHouse house;
    if (house.surface == nullptr) {
        state.SkipWithError("the demo house did not load");
        return;
    }
    engine::NavMeshSurface& surface = *house.surface;
    for (auto _ : state) {
        // Through the world, not the surface: the surface would keep its unchanged build.
        const engine::NavMeshGeometry geometry = engine::NavMeshSourceCollector::Collect(
            surface.GetTransform(), surface.LayerMask(), false, house.navigation->SourceProviders());
        if (!house.navigation->Build(geometry, surface.Settings(), "DemoHouse")) {
            state.SkipWithError("the surface did not build");
            return;
        }
    }
    state.counters["polygons"] = house.navigation->GetNavMesh().PolygonCount();
}
BENCHMARK(BM_BuildDemoHouseSurface)->Unit(benchmark::kMillisecond);

// The second look a frame after a switch, nothing having changed: collect and compare only.
void BM_LookAgainAtUnchangedDemoHouseSurface(benchmark::State& state) {
    DemoHouse house;
    if (house.surface == nullptr || !house.surface->BuildNavMesh()) {
        state.SkipWithError("the demo house did not build");
        return;
    }
    const std::uint64_t built = house.navigation->NavMeshVersion();
    for (auto _ : state) benchmark::DoNotOptimize(house.surface->BuildNavMesh());
    if (house.navigation->NavMeshVersion() != built) state.SkipWithError("the surface was built again");
}
BENCHMARK(BM_LookAgainAtUnchangedDemoHouseSurface)->Unit(benchmark::kMicrosecond);

}  // namespace
