// Ray casts in a crowded stage: 2,000 colliders, of which the figures' limbs move every frame.
// 1,800 static boxes (walls and furniture) stand on a 60 x 60 grid; 20 figures of 10 limbs each
// (a root and nine children, every limb a kinematic body with its own collider, like an animated
// ragdoll) walk across it. One benchmark iteration is one frame: the given number of figures
// step forward and swing their limbs, the world takes its frame of 1/50 s (one fixed step of the
// physics, as a game frame does) or not, then ten residents each turn their head a little and cast
// a 121-ray cone. The rays
// per second count the whole frame, the bringing in of the moved limbs and the step included.

#include "AllocationCounter.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include <cmath>
#include <vector>

namespace {

constexpr int kStaticColliders = 1800;
constexpr int kFigures = 20;
constexpr int kLimbsPerFigure = 10;
constexpr int kResidents = 10;
constexpr int kConeRays = 121;  // 2 per degree over 60 degrees, plus one
constexpr float kViewRadius = 10.0f;
constexpr float kGridSpacing = 1.4f;

struct CrowdedStage {
    CrowdedStage() : physics(world.AddSystem<engine::PhysicsWorld>()) {
        constexpr int perRow = 43;  // 43 x 43 cells hold the 1,800 boxes
        for (int i = 0; i < kStaticColliders; ++i) {
            engine::GameObject& go = world.CreateGameObject("furniture");
            const float x = (float(i % perRow) - perRow / 2.0f) * kGridSpacing;
            const float z = (float(i / perRow) - perRow / 2.0f) * kGridSpacing;
            go.GetTransform().SetPosition({x, 0.5f, z});
            go.AddComponent<engine::BoxCollider>().SetSize({0.5f, 1.0f, 0.5f});
        }
        for (int f = 0; f < kFigures; ++f) {
            engine::GameObject& root = world.CreateGameObject("figure");
            root.GetTransform().SetPosition({-25.0f + 2.5f * float(f), 0.0f, -20.0f});
            Limb(root);
            figures.push_back(&root.GetTransform());
            for (int l = 1; l < kLimbsPerFigure; ++l) {
                engine::GameObject& limb = world.CreateGameObject("limb", &root.GetTransform());
                limb.GetTransform().SetLocalPosition({0.1f * float(l % 3), 0.2f * float(l), 0.0f});
                Limb(limb);
                limbs.push_back(&limb.GetTransform());
            }
        }
        for (int r = 0; r < kResidents; ++r) {
            engine::GameObject& resident = world.CreateGameObject("resident");
            resident.GetTransform().SetPosition(
                {-20.0f + 4.0f * float(r), 1.5f, -25.0f + 5.0f * float(r % 5)});
            residents.push_back(&resident.GetTransform());
        }
        world.Step(0.02f);
    }

    static void Limb(engine::GameObject& go) {
        auto& capsule = go.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.08f);
        capsule.SetHeight(0.3f);
        go.AddComponent<engine::Rigidbody>().SetKinematic(true);
    }

    // The first `moving` figures step forward and swing every limb, as an animator would.
    void MoveFigures(int moving) {
        ++frame;
        const float phase = 0.05f * float(frame);
        for (int f = 0; f < moving; ++f) {
            engine::Transform& root = *figures[static_cast<std::size_t>(f)];
            glm::vec3 p = root.Position();
            p.z = -20.0f + std::fmod(0.02f * float(frame) + float(f), 40.0f);
            root.SetPosition(p);
            for (int l = 0; l < kLimbsPerFigure - 1; ++l) {
                engine::Transform& limb = *limbs[static_cast<std::size_t>(f * (kLimbsPerFigure - 1) + l)];
                limb.SetLocalRotation(glm::angleAxis(std::sin(phase + float(l)) * 0.5f, glm::vec3(1, 0, 0)));
            }
        }
    }

    engine::World world;
    engine::PhysicsWorld& physics;
    std::vector<engine::Transform*> figures;
    std::vector<engine::Transform*> limbs;
    std::vector<engine::Transform*> residents;  // no colliders of their own: they look and turn
    int frame = 0;
};

glm::vec3 ConeDirection(int ray, int resident) {
    const float heading = glm::radians(36.0f * float(resident));
    const float angle = heading + glm::radians(-30.0f + 60.0f * float(ray) / float(kConeRays - 1));
    return {std::sin(angle), 0.0f, std::cos(angle)};
}

// Arguments: the figures that move each frame (each moves its 10 limbs); whether the world steps.
void BM_CrowdedStageConeRays(benchmark::State& state) {
    CrowdedStage stage;
    const int moving = static_cast<int>(state.range(0));
    const bool stepped = state.range(1) != 0;
    engine::RaycastHit hit;
    std::int64_t rays = 0;
    stage.MoveFigures(moving);  // the first frame's moves grow nothing afterwards
    const bench::AllocationScope scope;
    for (auto _ : state) {
        stage.MoveFigures(moving);
        if (stepped) stage.world.Step(0.02f);
        for (int r = 0; r < kResidents; ++r) {
            engine::Transform& head = *stage.residents[static_cast<std::size_t>(r)];
            head.SetRotation(glm::angleAxis(0.01f * float(stage.frame + r), glm::vec3(0, 1, 0)));
            const glm::vec3 eye = head.Position();
            for (int i = 0; i < kConeRays; ++i) {
                benchmark::DoNotOptimize(stage.physics.Raycast(eye, ConeDirection(i, r), kViewRadius, hit));
                ++rays;
            }
        }
    }
    state.SetItemsProcessed(rays);
    state.counters["moved_colliders"] = benchmark::Counter(double(moving * kLimbsPerFigure));
    state.counters["allocs/frame"] =
        benchmark::Counter(double(scope.Count()) / double(std::max<std::int64_t>(1, state.iterations())));
}
BENCHMARK(BM_CrowdedStageConeRays)
    ->ArgNames({"moving_figures", "stepped"})
    ->ArgsProduct({{0, kFigures}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
