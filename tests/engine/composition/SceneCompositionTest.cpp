/*
 * Tests the order in which a scene's dependency container is installed, injects, starts and is
 * disposed of. The participants append short phrases to one shared journal, which the test
 * compares with the expected sequence. AppBinder supplies a service at project level and
 * SceneBinder supplies objects of the scene; Controller asks for one of each, so both levels have
 * to work together.
 */
#include "engine/composition/CompositionRoot.hpp"
#include "engine/composition/RegisterComponent.hpp"
#include "engine/composition/SceneComposition.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Global because the classes below and the scene callback all write to it. It outlives a test, so
// a test has to clear it first.
std::vector<std::string> gJournal;

struct AppService {
    int uses = 0;
};

class Screen : public Component {};

class Controller : public Component, public di::IInitializable, public di::IDisposable {
  public:
    using Injects = di::Inject<Screen, AppService>;
    // One overload for each type in Injects. The expected journal has them called in the order of
    // that list, Screen before AppService.
    void Initialize(Screen& screen) {
        screen_ = &screen;
        gJournal.push_back("inject screen");
    }
    void Initialize(AppService& service) {
        // Counted so the test can tell a single injection from a repeated one.
        ++service.uses;
        gJournal.push_back("inject service");
    }
    // The overload without arguments belongs to IInitializable and is separate from the two that
    // receive dependencies; it runs later, during a frame.
    void Initialize() override { gJournal.push_back("startup hook"); }
    void Dispose() override { gJournal.push_back("dispose"); }
    Screen* screen_ = nullptr;

  protected:
    // Writes a different phrase depending on whether the screen had arrived, so a wrong order
    // would show up in the journal.
    void OnCreate() override {
        gJournal.push_back(screen_ != nullptr ? "create (injected)" : "create (not injected)");
    }
    void OnStart() override { gJournal.push_back("start"); }
};

class SceneBinder : public SceneInstaller {
  public:
    Handle<Screen> _screen;
    Handle<Controller> _controller;
    // Dereferences both handles, so they have to be assigned before the container is installed.
    // Existing objects are bound here; none are created.
    void InstallBindings(di::Container& container) override {
        container.BindInstance(*_screen);
        container.BindInstance(*_controller);
        gJournal.push_back("install");
    }
};

class AppBinder : public di::Installer {
  public:
    AppService service;
    void InstallBindings(di::Container& container) override { container.BindInstance(service); }
};

TEST(SceneCompositionTest, InjectsBeforeCreationAndStartsAfterTheSceneLoaded) {
    gJournal.clear();
    TypeRegistry registry;
    RegisterCompositionTypes(registry);
    RegisterComponent<Controller>(registry);
    World world;
    auto& root = world.AddSystem<CompositionRoot>();
    AppBinder app;
    root.Project().AddInstaller(app);
    // The journal's address serves only as the key that identifies this subscription.
    world.onSceneLoaded.Add(&gJournal, [](Scene&, LoadSceneMode) { gJournal.push_back("scene loaded"); });
    auto build = [&](Scene&) {
        auto& composition = world.CreateGameObject("Composition").AddComponent<SceneComposition>();
        composition.SetRegistry(registry);
        auto& screen = world.CreateGameObject("Screen").AddComponent<Screen>();
        GameObject& hidden = world.CreateGameObject("Hidden");
        // Deactivated before the controller is added, so the controller never sits on an active
        // object.
        hidden.SetActive(false);
        auto& controller = hidden.AddComponent<Controller>();
        auto& binder = world.CreateGameObject("Installer").AddComponent<SceneBinder>();
        // The handles are filled in while the scene is being built, ahead of the "install" entry.
        binder._screen = &screen;
        binder._controller = &controller;
    };
    // Position in this list is the scene index: 0 is "Game", and 1 is an empty scene used to push
    // the first one out.
    world.SetBuildOrder({{"Game", build}, {"Other", [](Scene&) {}}});
    world.LoadSceneNow(0);
    // Compares the whole journal, so an extra entry fails too. No "create" or "start" appears,
    // because the controller's object is inactive.
    EXPECT_EQ(gJournal,
              (std::vector<std::string>{"install", "inject screen", "inject service", "scene loaded"}))
        << "inactive components are injected too";
    // The startup hook is absent after loading and arrives with this first frame.
    world.Step(0.016f);
    EXPECT_EQ(gJournal.back(), "startup hook");
    EXPECT_EQ(app.service.uses, 1);
    world.LoadSceneNow(1);
    // Stops the test here if the journal is too short, as size() - 2 is unsigned and would wrap
    // around.
    ASSERT_GE(gJournal.size(), 2u);
    // The last entry is "scene loaded" for the second scene, so "dispose" just before it shows
    // that the old container ended first.
    EXPECT_EQ(gJournal[gJournal.size() - 2], "dispose") << "the scene's container ends with its scene";
}

}  // namespace
}  // namespace engine::test
