// Injection lists: order, inheritance, private methods, the InjectSelf marker, missing collaborators and
// the type-erased injector.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Journal.hpp"
#include "engine/di/Container.hpp"
#include "engine/log/LogCapture.hpp"

namespace engine::di {
namespace {

using test::Journal;
using test::Record;
using Entries = std::vector<std::string>;

struct Hub {};
struct Screen {};
struct Settings {};

// Methods are declared in another order than the list: the list decides.
class Controller {
  public:
    using Injects = Inject<Hub, Screen, Settings>;
    void Initialize(Settings& /*settings*/) { Record("Controller(Settings)"); }
    void Initialize(Hub& /*hub*/) { Record("Controller(Hub)"); }
    void Initialize(Screen& /*screen*/) { Record("Controller(Screen)"); }
};

// InjectSelf marks the place in the list where Initialize() without arguments is called; here that
// is after the Hub overload.
class BaseLevels {
  public:
    using Injects = Inject<Hub, InjectSelf>;

  protected:
    friend struct engine::di::Access;
    void Initialize(Hub& /*hub*/) { Record("Base(Hub)"); }
    void Initialize() { Record("Base()"); }
};

// Concat puts the base list first, so the base is fully set up before the derived entry runs. The
// resulting list is Hub, InjectSelf, Screen.
class DevLevels : public BaseLevels {
  public:
    using Injects = Concat<BaseLevels::Injects, Inject<Screen>>;

  private:
    // Friendship is not inherited, so Access is named again here. The using-declaration below is
    // needed as well: declaring Initialize(Screen&) hides the base overloads, and the Hub and
    // InjectSelf entries would then find no matching method.
    friend struct engine::di::Access;
    using BaseLevels::Initialize;
    void Initialize(Screen& /*screen*/) { Record("Dev(Screen)"); }
};

// Everything private, the list included.
class Secretive {
    friend struct engine::di::Access;
    using Injects = Inject<Hub>;
    void Initialize(Hub& /*hub*/) { Record("Secretive(Hub)"); }
};

struct Plain {
    void Initialize(Hub& /*hub*/) { Record("Plain(Hub)"); }  // no list: never called
};

// Checked while compiling, so a mistake stops the build. Secretive counts as having a list
// although its list is private, because the check can look through the befriended Access.
static_assert(kHasInjects<Controller> && kHasInjects<DevLevels> && kHasInjects<Secretive>);
static_assert(!kHasInjects<Plain>);
static_assert(std::is_same_v<DevLevels::Injects, Inject<Hub, InjectSelf, Screen>>);
static_assert(std::is_same_v<Concat<>, Inject<>>);

// The collaborators are fixture members bound by reference. The container is declared after them
// and is therefore destroyed first, while the objects it refers to still exist.
class ContainerInjection : public ::testing::Test {
  protected:
    ContainerInjection() { Journal().clear(); }

    void BindAllCollaborators() {
        container_.BindInstance(hub_);
        container_.BindInstance(screen_);
        container_.BindInstance(settings_);
    }

    Hub hub_;
    Screen screen_;
    Settings settings_;
    Container container_{"Scene"};
};

TEST_F(ContainerInjection, CallsEachMethodInListOrder) {
    BindAllCollaborators();
    container_.BindNew<Controller>();
    container_.Start();
    EXPECT_EQ(Journal(), (Entries{"Controller(Hub)", "Controller(Screen)", "Controller(Settings)"}));
}

TEST_F(ContainerInjection, DerivedListRunsBaseEntriesFirstIncludingInjectSelf) {
    BindAllCollaborators();
    container_.BindNew<DevLevels>();
    container_.Start();
    EXPECT_EQ(Journal(), (Entries{"Base(Hub)", "Base()", "Dev(Screen)"}));
}

TEST_F(ContainerInjection, ReachesPrivateListAndMethodsThroughAccess) {
    BindAllCollaborators();
    Secretive secretive;
    // The object is neither bound nor queued, and the container has not been started. Direct
    // injection only needs the collaborators to be bound.
    InjectInto(secretive, container_);
    EXPECT_EQ(Journal(), (Entries{"Secretive(Hub)"}));
}

TEST_F(ContainerInjection, SkipsOnlyTheMethodWhoseCollaboratorIsMissing) {
    log::ScopedLogCapture capture;
    // Screen is left out on purpose. It is the middle entry of the Controller list, so the test
    // can tell skipping one method from giving up on the rest.
    container_.BindInstance(hub_);
    container_.BindInstance(settings_);
    container_.BindNew<Controller>();
    container_.Start();
    EXPECT_EQ(Journal(), (Entries{"Controller(Hub)", "Controller(Settings)"}));
    // Comparing all captured lines, not just searching them, also proves that nothing else was
    // logged. The message names both the class and the missing type.
    EXPECT_EQ(capture.Lines(),
              (Entries{"Container -> Inject -> Controller needs Screen, which is not bound"}));
}

TEST_F(ContainerInjection, QueuedObjectsAreInjectedFromTheQueuingContainerAndItsParent) {
    Container project("Project");
    project.BindInstance(hub_);
    project.Start();
    // The scene holds Screen and Settings while Hub is bound only in the project, so a complete
    // injection needs both containers.
    Container scene("Scene", &project);
    scene.BindInstance(screen_);
    scene.BindInstance(settings_);

    Controller component;  // e.g. a scene component: not bound, only injected
    Plain plain;
    // Before Start() an object is only remembered, as the empty journal below shows. It must
    // therefore stay alive until the scene starts.
    scene.QueueForInject(component);
    scene.QueueForInject(plain);
    EXPECT_TRUE(Journal().empty());
    scene.Start();
    EXPECT_EQ(Journal(), (Entries{"Controller(Hub)", "Controller(Screen)", "Controller(Settings)"}));

    Journal().clear();
    DevLevels spawnedLater;
    scene.QueueForInject(spawnedLater);  // after Start(): injected at once
    EXPECT_EQ(Journal(), (Entries{"Base(Hub)", "Base()", "Dev(Screen)"}));
}

TEST_F(ContainerInjection, TypeErasedInjectorsInjectTheirType) {
    BindAllCollaborators();
    Secretive secretive;
    Plain plain;
    // A void pointer loses its type, so each row must pair an object with the injector made for
    // exactly that type; the compiler cannot catch a mismatch.
    struct Registered {
        void* object;
        InjectFn inject;
    };
    const Registered registry[] = {{&plain, InjectorFor<Plain>()}, {&secretive, InjectorFor<Secretive>()}};
    for (const Registered& entry : registry) {
        // Plain has no list, yet its injector is not null. Calling it simply does nothing, so code
        // that walks such a registry needs no special case.
        ASSERT_NE(entry.inject, nullptr);
        entry.inject(entry.object, container_);
    }
    EXPECT_EQ(Journal(), (Entries{"Secretive(Hub)"}));
}

}  // namespace
}  // namespace engine::di
