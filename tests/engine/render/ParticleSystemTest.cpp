// Particle emission, the play/stop life cycle with its stopped event, children, and the pull
// that the coin attractor uses.
#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/ParticleAttraction.hpp"
#include "engine/render/ParticleSystem.hpp"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <cmath>

namespace engine::render {
namespace {

// Drives particle systems in a bare World and checks particle counts, playing state and stop
// events after a known stretch of simulated time. MakeSystem hands out a stopped, empty system,
// Run advances the world in fixed steps of this length, and CountStops adds up stop events in the
// fixture's counter. Tests that emit over time step the world once before Play, so that the
// component has started. At 0.02 s a step, Run(0.4f) makes 20 steps.
constexpr float kFrame = 1.0f / 50.0f;

class ParticleSystemTest : public ::testing::Test {
  protected:
    // A new system plays on awake by default, so clearing the flag after AddComponent comes too
    // late to prevent that; the clearing Stop ends it. Speed 0 keeps particles where they were
    // emitted.
    ParticleSystem& MakeSystem(const char* name = "Effect", Transform* parent = nullptr) {
        GameObject& object = world.CreateGameObject(name, parent);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.SetPlayOnAwake(false);
        system.SetStartSpeed(0.0f);
        system.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
        return system;
    }
    // Rounds to whole steps, because a float quotient such as 0.6f / kFrame may land just under 30
    // and truncation would drop a step.
    void Run(float seconds) {
        for (long i = 0; i < std::lround(seconds / kFrame); ++i) world.Step(kFrame);
    }
    // Call it after MakeSystem, so that the initial Stop there is not counted.
    void CountStops(ParticleSystem& system) {
        system.onStopped.Add(this, [this] { ++stops; });
    }

    World world;
    int stops = 0;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndBurstsWhenTheirTimeComes) {
    ParticleSystem& system = MakeSystem();
    // Longer than the whole test, so no particle dies and the count equals the number emitted.
    system.SetStartLifetime(10.0f);
    system.SetEmissionRate(20.0f);
    system.Bursts().push_back(ParticleBurst{0.5f, 7});
    world.Step(kFrame);  // the component starts
    system.Play();
    Run(0.4f);
    EXPECT_NEAR(static_cast<int>(system.ParticleCount()), 8, 1);
    Run(0.2f);
    // 0.6 s at 20 per second gives 12, and the burst at 0.5 s adds its 7. The tolerance of 1
    // allows for where a step boundary falls.
    EXPECT_NEAR(static_cast<int>(system.ParticleCount()), 12 + 7, 1);
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsMaximum) {
    ParticleSystem& system = MakeSystem();
    system.SetMaxParticles(5);
    system.Emit(50);
    EXPECT_EQ(system.ParticleCount(), 5u);
    log::ScopedLogCapture capture;
    // A negative maximum is refused with one logged error, and the old limit of 5 stays.
    system.SetMaxParticles(-1);
    EXPECT_EQ(system.MaxParticles(), 5);
    EXPECT_EQ(capture.Count(log::Level::Error), 1u);
}

TEST_F(ParticleSystemTest, OneShotPlaysUntilItsLastParticleDiesThenStopsOnce) {
    ParticleSystem& system = MakeSystem();
    CountStops(system);
    system.SetLooping(false);
    system.SetDuration(0.5f);
    system.SetStartLifetime(0.3f);
    system.SetEmissionRate(40.0f);
    world.Step(kFrame);
    system.Play();
    // Emission ends at 0.5 s. Particles live 0.3 s, so at 0.6 s those born after 0.3 s remain, and
    // the last are gone by about 0.8 s, before the next check at 0.9 s.
    Run(0.6f);
    EXPECT_FALSE(system.IsEmitting()) << "the duration is over";
    EXPECT_TRUE(system.IsPlaying()) << "its last particles still live";
    EXPECT_GT(system.ParticleCount(), 0u);
    EXPECT_EQ(stops, 0);
    Run(0.3f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsAlive());
    EXPECT_EQ(stops, 1);
    Run(1.0f);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, StopLetsParticlesFinishAndStopWithClearEndsAtOnce) {
    ParticleSystem& system = MakeSystem();
    CountStops(system);
    system.SetStartLifetime(0.25f);
    system.SetEmissionRate(50.0f);
    world.Step(kFrame);
    system.Play();
    Run(0.2f);
    system.Stop();
    // Unlike a one-shot that runs out by itself, a system told to stop reports not playing at
    // once, while IsAlive holds until its particles die. The event waits for that too.
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    EXPECT_EQ(stops, 0);
    Run(0.3f);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(system.ParticleCount(), 0u);

    system.Play();
    Run(0.1f);
    system.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // No step lies between the clearing Stop and this check, so the event is raised inside the
    // call.
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(system.IsAlive());
    system.Stop();
    EXPECT_EQ(stops, 2) << "stopping a stopped system raises nothing";
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
    ParticleSystem& parent = MakeSystem("Parent");
    ParticleSystem& child = MakeSystem("Child", &parent.GetTransform());
    ParticleSystem& grandchild = MakeSystem("Grandchild", &child.GetTransform());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_TRUE(grandchild.IsPlaying());
    parent.Stop(false);
    EXPECT_TRUE(child.IsPlaying());
    // The parent is already stopped here, yet the call must still reach its descendants.
    parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(grandchild.IsPlaying());
    child.Emit(1);
    EXPECT_TRUE(parent.IsAlive(true)) << "a child still holds a particle";
    EXPECT_FALSE(parent.IsAlive(false));
}

TEST_F(ParticleSystemTest, DestroyStopActionRemovesTheEffectObject) {
    ParticleSystem& system = MakeSystem();
    system.SetStopAction(ParticleStopAction::Destroy);
    system.SetStartLifetime(0.1f);
    // The handle outlives the object and turns false once it is destroyed. The system reference
    // must not be used after the Run below.
    const Handle<GameObject> handle(system.GetGameObject());
    world.Step(kFrame);
    system.Emit(3);
    system.Play();
    system.Stop();
    Run(0.2f);
    EXPECT_FALSE(handle);
}

TEST_F(ParticleSystemTest, PullPlacesParticlesOnTheLineToTheTargetByRemainingLife) {
    for (const ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
        ParticleSystem& system = MakeSystem();
        system.SetSimulationSpace(space);
        system.GetTransform().SetPosition({3, 0, 0});
        // Moving and turning the object makes local coordinates differ from world ones, so a pull
        // that mixed the two spaces would miss the expected point.
        system.GetTransform().SetRotation(EulerDegrees({90, 0, 0}));
        system.SetShape(0.0f, 0.0f);
        system.SetStartLifetime(2.0f);
        system.Emit(1);
        Particle& p = system.Particles()[0];
        p.remainingLifetime = 0.5f;  // a quarter of its life left
        const glm::vec3 start = glm::vec3(system.SimulationToWorld() * glm::vec4(p.position, 1.0f));
        const glm::vec3 target(3, 4, 8);
        PullParticlesTowards(system, target);
        const glm::vec3 pulled = glm::vec3(system.SimulationToWorld() * glm::vec4(p.position, 1.0f));
        // The distance left shrinks with the life left: 0.5 s of 2 s is 0.25, so a start at (3, 0,
        // 0) would give (3, 3, 6).
        const glm::vec3 expected = target - (target - start) * 0.25f;
        EXPECT_NEAR(glm::distance(pulled, expected), 0.0f, 1e-4f)
            << (space == ParticleSpace::World ? "world" : "local");
        // With no life left the result is the target itself, whatever position the first pull left
        // behind.
        p.remainingLifetime = 0.0f;
        PullParticlesTowards(system, target);
        const glm::vec3 arrived = glm::vec3(system.SimulationToWorld() * glm::vec4(p.position, 1.0f));
        EXPECT_NEAR(glm::distance(arrived, target), 0.0f, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, DisablingClearsAndPlayOnAwakeRestarts) {
    GameObject& object = world.CreateGameObject("Sparkle");
    ParticleSystem& system = object.AddComponent<ParticleSystem>();  // plays on awake by default
    EXPECT_TRUE(system.IsPlaying());
    system.Emit(4);
    object.SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_FALSE(system.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
}

}  // namespace
}  // namespace engine::render
