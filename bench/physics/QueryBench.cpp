// Physics queries in a small house: a resident's vision cone (136 rays per frame, each collecting
// up to 16 hits), nearest-hit rays and 16-slot sphere overlaps. Reports the heap allocations per
// query, the simulation's own allocator included (goal: 0).

#include "AllocationCounter.hpp"
#include "HouseScene.hpp"

#include "engine/physics/QueryTypes.hpp"

#include <LinearMath/btAlignedAllocator.h>

#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <array>
#include <cstdlib>
#include <new>

namespace {

// Route the simulation's allocations through the counted operator new.
void* CountedAlloc(std::size_t size) {
    return ::operator new(size);
}
void CountedFree(void* p) {
    ::operator delete(p);
}
const bool gRouted = [] {
    btAlignedAllocSetCustom(&CountedAlloc, &CountedFree);
    return true;
}();

constexpr int kConeRays = 136;  // 3 rays per degree over 45 degrees, plus one
constexpr float kViewRadius = 10.0f;

glm::vec3 ConeDirection(int ray) {
    const float angle = glm::radians(-22.5f + 45.0f * float(ray) / float(kConeRays - 1));
    return {std::sin(angle), 0.0f, std::cos(angle)};
}

void ReportAllocations(benchmark::State& state, std::uint64_t allocations, std::int64_t queries) {
    state.counters["allocs_per_query"] =
        benchmark::Counter(queries > 0 ? double(allocations) / double(queries) : 0.0);
    state.SetItemsProcessed(queries);
}

void BM_VisionConeRaycastAll(benchmark::State& state) {
    bench::HouseScene house;
    std::array<engine::RaycastHit, 16> hits{};
    const std::uint32_t obstacles = engine::LayerBit(bench::kWallLayer);
    std::int64_t queries = 0;
    const bench::AllocationScope scope;
    for (auto _ : state) {
        for (const glm::vec3& eye : house.eyes)
            for (int r = 0; r < kConeRays; ++r) {
                benchmark::DoNotOptimize(
                    house.physics.RaycastAll(eye, ConeDirection(r), kViewRadius, hits, obstacles));
                ++queries;
            }
    }
    ReportAllocations(state, scope.Count(), queries);
}
BENCHMARK(BM_VisionConeRaycastAll)->Unit(benchmark::kMicrosecond);

void BM_NearestRaycast(benchmark::State& state) {
    bench::HouseScene house;
    engine::RaycastHit hit;
    std::int64_t queries = 0;
    const bench::AllocationScope scope;
    for (auto _ : state) {
        for (const glm::vec3& eye : house.eyes)
            for (int r = 0; r < kConeRays; ++r) {
                benchmark::DoNotOptimize(house.physics.Raycast(eye, ConeDirection(r), kViewRadius, hit));
                ++queries;
            }
    }
    ReportAllocations(state, scope.Count(), queries);
}
BENCHMARK(BM_NearestRaycast)->Unit(benchmark::kMicrosecond);

// What a resident's sight does each fixed step: the characters within its view radius.
void BM_OverlapSphereCharacters(benchmark::State& state) {
    bench::HouseScene house;
    std::array<engine::Collider*, 16> found{};
    const std::uint32_t targets = engine::LayerBit(bench::kCharacterLayer);
    std::int64_t queries = 0;
    const bench::AllocationScope scope;
    for (auto _ : state) {
        for (const glm::vec3& eye : house.eyes) {
            benchmark::DoNotOptimize(house.physics.OverlapSphere(eye, kViewRadius, found, targets));
            ++queries;
        }
    }
    ReportAllocations(state, scope.Count(), queries);
}
BENCHMARK(BM_OverlapSphereCharacters)->Unit(benchmark::kMicrosecond);

// What a trap placement test does: obstacles (walls, furniture, the floor mesh) near a floor point.
void BM_OverlapSphereObstacles(benchmark::State& state) {
    bench::HouseScene house;
    std::array<engine::Collider*, 16> found{};
    const std::uint32_t obstacles = engine::LayerBit(bench::kWallLayer);
    std::int64_t queries = 0;
    const bench::AllocationScope scope;
    for (auto _ : state) {
        for (int i = 0; i < 16; ++i) {
            const glm::vec3 point(-8.0f + float(i), 0.3f, -8.0f + float(i));
            benchmark::DoNotOptimize(house.physics.OverlapSphere(point, 0.5f, found, obstacles));
            ++queries;
        }
    }
    ReportAllocations(state, scope.Count(), queries);
}
BENCHMARK(BM_OverlapSphereObstacles)->Unit(benchmark::kMicrosecond);

// A whole fixed step of the house with its trigger pass, for scale.
void BM_FixedStep(benchmark::State& state) {
    bench::HouseScene house;
    for (auto _ : state) house.world.Step(0.02f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
