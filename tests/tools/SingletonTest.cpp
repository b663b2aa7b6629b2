/*
 * Checks the singleton kinds of the tools against live worlds: one that finds or makes its
 * component, one that only finds it, and one whose object is supplied by a container. The instance
 * is looked up in the current world, so each test makes a world first, except the one that checks
 * the errors without any. The last two tests cover the lifecycle hub, whose events follow the
 * world's frames and which ends with its scene.
 */
#include "tools/AppLifecycleController.hpp"
#include "tools/AutoCreateSingleton.hpp"
#include "tools/ContainerSingleton.hpp"
#include "tools/RoutinesController.hpp"
#include "tools/SceneSingleton.hpp"

#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

namespace Corvane::Tools {
namespace {

// Empty classes, one for each kind, so that the tests see the behaviour of the base alone.
class Probe : public AutoCreateSingleton<Probe> {};
class Finder : public SceneSingleton<Finder> {};
class Service : public ContainerSingleton<Service> {};

TEST(SingletonTest, AutoCreateMakesAnObjectNamedAfterTheClass) {
    engine::World world;
    EXPECT_FALSE(Probe::HasInstance());
    Probe* probe = Probe::Instance();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->GetGameObject().Name(), "Probe");
    EXPECT_TRUE(Probe::HasInstance());
    EXPECT_EQ(Probe::Instance(), probe);
    world.Destroy(probe->GetGameObject());
    // Destruction is carried out by the world's step; a step of zero seconds is enough for it.
    world.Step(0.0f);
    EXPECT_FALSE(Probe::HasInstance()) << "a destroyed instance is none";
    EXPECT_NE(Probe::Instance(), nullptr) << "the next access makes a new one";
}

TEST(SingletonTest, AutoCreateFindsAnExistingComponentFirst) {
    engine::World world;
    auto& placed = world.CreateGameObject("Placed").AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), &placed);
    // Still one object: the lookup took the placed component and made none of its own.
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(SingletonTest, RunnerMarksItselfToSurviveAndADuplicateRemovesItself) {
    engine::World world;
    RoutinesController* runner = RoutinesController::Instance();
    EXPECT_EQ(runner->GetGameObject().Name(), "RoutinesController [DontDestroy]");
    EXPECT_TRUE(world.IsDontDestroyOnLoad(runner->GetGameObject()));
    auto& second = world.CreateGameObject("Second").AddComponent<RoutinesController>();
    // The duplicate asks for its own removal as soon as it is added, but stays until the next
    // step, so its name can still be read here.
    EXPECT_TRUE(second.GetGameObject().IsDestroyRequested());
    EXPECT_EQ(second.GetGameObject().Name(), "Second") << "a duplicate never marks or subscribes";
    // One subscriber, the first runner. A second one would make every scene load be handled twice.
    EXPECT_EQ(world.onSceneLoaded.Count(), 1u);
    world.Step(0.0f);
    EXPECT_EQ(RoutinesController::Instance(), runner);
}

TEST(SingletonTest, ANameHoldingDontDestroyIsKept) {
    engine::World world;
    auto& go = world.CreateGameObject("Audio DontDestroy");
    auto& probe = go.AddComponent<Probe>();
    probe.SetAsDontDestroy();
    // The mark " [DontDestroy]" is added only to a name that does not already contain the word.
    EXPECT_EQ(go.Name(), "Audio DontDestroy");
}

// A found-only singleton may be absent: reading it then is no fault, so nothing is logged or made.
TEST(SingletonTest, SceneSingletonOnlyFinds) {
    engine::World world;
    engine::log::ScopedLogCapture capture;
    EXPECT_EQ(Finder::Instance(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_FALSE(capture.Contains(engine::log::Level::Warning, "Finder"));
    EXPECT_FALSE(capture.Contains(engine::log::Level::Error, "Finder"));
    auto& placed = world.CreateGameObject("F").AddComponent<Finder>();
    EXPECT_EQ(Finder::Instance(), &placed);
}

TEST(SingletonTest, ContainerSingletonRegistersTheContainersObjectAndClearsOnlyItself) {
    engine::World world;
    Service made;
    made.Initialize();
    EXPECT_EQ(Service::Instance(), &made);
    Service other;
    other.Initialize();
    EXPECT_EQ(Service::Instance(), &made) << "the first registration stays";
    // Disposing an object that never became the instance must leave the registered one in place.
    other.LateDispose();
    EXPECT_TRUE(Service::HasInstance());
    made.LateDispose();
    EXPECT_FALSE(Service::HasInstance());
}

TEST(SingletonTest, AnInstanceReadBeforeTheContainerGivesWayToTheContainersObject) {
    engine::World world;
    engine::log::ScopedLogCapture capture;
    // Nothing has registered yet, so this access makes an instance of its own for the container's
    // object to replace.
    Service* early = Service::Instance();
    ASSERT_NE(early, nullptr);
    Service made;
    made.Initialize();
    EXPECT_EQ(Service::Instance(), &made) << "the container's object is the instance, not the early one";
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "the container's object takes over"));
    Service late;
    late.Initialize();
    EXPECT_EQ(Service::Instance(), &made) << "a second container object does not take over";
    made.LateDispose();
    // The early instance does not come back once the container's object is disposed.
    EXPECT_FALSE(Service::HasInstance());
}

// The singletons made on first use are always there while a world runs, so their callers do not
// check; read with no world at all, each says which class could not be had.
TEST(SingletonTest, WithoutAWorldAMadeOnUseSingletonIsANamedError) {
    // No world is made here, and those of the other tests ended with them, so every access below
    // has none to work with.
    engine::log::ScopedLogCapture capture;
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_FALSE(Service::HasInstance());
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "Service -> Instance -> no live world"));
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_FALSE(Probe::HasInstance());
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "Probe -> Instance -> no live world"));
    EXPECT_EQ(RoutinesController::Instance(), nullptr);
    EXPECT_TRUE(
        capture.Contains(engine::log::Level::Error, "RoutinesController -> Instance -> no live world"));
    EXPECT_EQ(Finder::Instance(), nullptr) << "a found-only singleton is simply absent";
    EXPECT_FALSE(capture.Contains(engine::log::Level::Error, "Finder"));
}

// Each world keeps its own instances: a scratch world made while another lives (as template
// validation does) neither sees nor replaces the outer world's.
TEST(SingletonTest, TwoWorldsNeverSeeEachOthersInstances) {
    engine::World outer;
    Probe* outerProbe = Probe::Instance();
    Service* outerService = Service::Instance();
    auto& placed = outer.CreateGameObject("F").AddComponent<Finder>();
    {
        // While it lives, the newer world is the one that lookups use; when the block ends, they
        // go back to the outer one.
        engine::World inner;
        EXPECT_FALSE(Probe::HasInstance());
        EXPECT_FALSE(Service::HasInstance());
        EXPECT_EQ(Finder::Instance(), nullptr);
        Probe* innerProbe = Probe::Instance();
        ASSERT_NE(innerProbe, nullptr);
        EXPECT_NE(innerProbe, outerProbe);
        EXPECT_EQ(&innerProbe->GetWorld(), &inner);
        EXPECT_NE(Service::Instance(), outerService);
        auto& duplicate = inner.CreateGameObject("Second").AddComponent<Probe>();
        // Exactly one Probe per world is kept: this one is refused because of `innerProbe`,
        // whereas `innerProbe` itself was accepted although the outer world has one.
        EXPECT_TRUE(duplicate.GetGameObject().IsDestroyRequested()) << "a duplicate within its own world";
    }
    EXPECT_EQ(Probe::Instance(), outerProbe);
    EXPECT_EQ(Service::Instance(), outerService);
    EXPECT_EQ(Finder::Instance(), &placed);
    // The object made for the Probe and the placed "F"; the Service adds no object to the world.
    EXPECT_EQ(outer.ObjectCount(), 2u) << "nothing was made in the outer world meanwhile";
}

TEST(LifecycleHubTest, LateStartComesExactlyOneFrameAfterStart) {
    engine::World world;
    AppLifecycleController* hub = AppLifecycleController::Instance();
    std::vector<std::pair<std::string, std::uint64_t>> seen;
    // Both handlers note the frame in which they run, so the distance between the two events can
    // be checked without assuming which frame comes first.
    hub->onStart.Add(&seen, [&] { seen.emplace_back("start", world.GetTime().frameCount); });
    hub->onLateStart.Add(&seen, [&] { seen.emplace_back("late start", world.GetTime().frameCount); });
    int updates = 0;
    hub->onUpdate.Add(&updates, [&](float) { ++updates; });
    for (int i = 0; i < 4; ++i) world.Step(0.016f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, "start");
    EXPECT_EQ(seen[1].second, seen[0].second + 1);
    // One update for each of the four steps, the frame of the start included.
    EXPECT_EQ(updates, 4);
}

TEST(LifecycleHubTest, HubEndsWithItsScene) {
    engine::World world;
    world.SetBuildOrder({{"A", {}}, {"B", {}}});
    world.LoadSceneNow(0);
    // A handle and not a plain pointer, because it can still be asked after the hub has been
    // destroyed.
    engine::Handle<AppLifecycleController> first(AppLifecycleController::Instance());
    world.LoadSceneNow(1);
    EXPECT_FALSE(first) << "the hub does not survive a scene load";
    EXPECT_FALSE(AppLifecycleController::HasInstance());
    // The next access makes a new hub, and it belongs to the scene that is active now.
    EXPECT_EQ(&AppLifecycleController::Instance()->GetGameObject().GetScene(), &world.ActiveScene());
}

}  // namespace
}  // namespace Corvane::Tools
