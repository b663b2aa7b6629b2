// Binding kinds, resolution by type and by interface, parent fallback and rejected bindings.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Journal.hpp"
#include "engine/di/Container.hpp"
#include "engine/log/LogCapture.hpp"

namespace engine::di {
namespace {

using test::Journal;
using test::Record;

// Serves as the dependency that Probe asks for; a test must bind one before Start() can inject it.
struct Hub {};

// Records whether it was injected; the container only injects kinds that are queued.
struct Probe {
    using Injects = Inject<Hub>;
    void Initialize(Hub& /*hub*/) { injected = true; }
    bool injected = false;
};

// The number makes each instance a type of its own, which lets one container hold several, and the
// destructor entry shows when and in what order they end.
template <int Id>
struct Tracked {
    ~Tracked() { Record("Tracked " + std::to_string(Id) + " destroyed"); }
};

class IWalker {
  public:
    virtual ~IWalker() = default;
    virtual int Steps() const = 0;
};
class INoisy {
  public:
    virtual ~INoisy() = default;
    virtual int Noise() const = 0;
};
// INoisy sits behind IWalker, so its pointer differs from the object's address.
class Burglar : public IWalker, public INoisy {
  public:
    int Steps() const override { return 3; }
    int Noise() const override { return 7; }
};
class Guard : public IWalker {
  public:
    int Steps() const override { return 1; }
};

class ContainerBinding : public ::testing::Test {
  protected:
    // The journal is shared by the tests of this program, so entries left by an earlier one have
    // to go first.
    void SetUp() override { Journal().clear(); }
    Hub hub_;
};

TEST_F(ContainerBinding, EachKindResolvesToItsObjectAndOnlyQueuedKindsAreInjected) {
    // One row per way of binding: how to bind a Probe and whether Start() should inject it. Rows
    // that create their own object ignore the existing one.
    struct Case {
        const char* kind;
        std::function<Probe*(Container&, Probe& existing)> bind;
        bool injected;
    };
    const Case cases[] = {
        {"existing instance", [](Container& c, Probe& p) { return c.BindInstance(p).Object(); }, false},
        {"queued instance", [](Container& c, Probe& p) { return c.BindQueuedInstance(p).Object(); }, true},
        {"new", [](Container& c, Probe&) { return c.BindNew<Probe>().Object(); }, true},
        {"asset", [](Container& c, Probe& p) { return c.BindAsset(p).Object(); }, false},
        {"shared", [](Container& c, Probe&) { return c.BindShared(std::make_shared<Probe>()).Object(); },
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        Container container("Scene");
        container.BindInstance(hub_);
        Probe existing;
        Probe* bound = test.bind(container, existing);
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(container.TryResolve<Probe>(), bound);
        // Resolving works before Start(), but the object handed out may not have been injected
        // yet.
        EXPECT_FALSE(bound->injected) << "injection waits for Start()";
        container.Start();
        // Instances bound as existing or as assets are only made available for lookup; the other
        // three kinds are also queued, so their Initialize receives the hub.
        EXPECT_EQ(bound->injected, test.injected);
    }
}

TEST_F(ContainerBinding, OwnsNewObjectsAndReleasesThemAtTeardownInReverseOrder) {
    auto shared = std::make_shared<Tracked<2>>();
    // Watches the object without owning it, so it can tell whether the container has let go.
    std::weak_ptr<Tracked<2>> watch = shared;
    Container container("Scene");
    Tracked<1>* made = container.BindNew<Tracked<1>>().Object();
    // The pointer is moved in, leaving the container as the only owner; otherwise Teardown could
    // not destroy the object.
    container.BindShared(std::move(shared));
    ASSERT_NE(made, nullptr);
    container.Start();
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(watch.expired()) << "the container co-owns the shared object";

    container.Teardown();
    // Tracked 1 was bound first and Tracked 2 second, so 2 ends first. An object may therefore
    // still use those bound before it while it is destroyed.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Tracked 2 destroyed", "Tracked 1 destroyed"}));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(container.TryResolve<Tracked<1>>(), nullptr);
}

TEST_F(ContainerBinding, SharedObjectOutlivesTheContainerWhileOthersHoldIt) {
    auto shared = std::make_shared<Tracked<1>>();
    {
        Container container("Project");
        // The pointer is copied here, so the test stays an owner. Once the container has gone the
        // count is back to 1 and the destructor has not run.
        container.BindShared(shared);
    }
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(shared.use_count(), 1);
}

TEST_F(ContainerBinding, InterfacesResolveToTheirSubobject) {
    Burglar burglar;
    Container container("Scene");
    // As adds lookups by interface next to the one by the concrete type; all three reach the same
    // object.
    container.BindInstance(burglar).As<IWalker, INoisy>();

    EXPECT_EQ(container.TryResolve<Burglar>(), &burglar);
    EXPECT_EQ(container.TryResolve<IWalker>(), static_cast<IWalker*>(&burglar));
    INoisy* noisy = container.TryResolve<INoisy>();
    ASSERT_EQ(noisy, static_cast<INoisy*>(&burglar));
    // The addresses differ because INoisy is the second base. Handing out the object's own address
    // as an INoisy pointer would call through the wrong part, so the binding has to store the
    // converted pointer.
    EXPECT_NE(static_cast<void*>(noisy), static_cast<void*>(&burglar));
    EXPECT_EQ(noisy->Noise(), 7);
    // Resolve returns a reference and accepts a const type, which finds the binding made for the
    // plain one.
    EXPECT_EQ(container.Resolve<const IWalker>().Steps(), 3);
}

TEST_F(ContainerBinding, SecondBindingOfATypeOrInterfaceIsIgnored) {
    log::ScopedLogCapture capture;
    Burglar first;
    Burglar second;
    Guard guard;
    Container container("Scene");
    container.BindInstance(first).As<IWalker>();
    // A rejected binding yields null from Object(), and chaining As on it adds neither a lookup
    // nor a further error.
    EXPECT_EQ(container.BindInstance(second).As<IWalker>().Object(), nullptr);
    EXPECT_EQ(container.BindNew<Burglar>().Object(), nullptr);
    container.BindInstance(guard).As<IWalker>();  // Guard itself binds; the interface stays with first

    EXPECT_EQ(container.TryResolve<Burglar>(), &first);
    EXPECT_EQ(container.TryResolve<IWalker>(), static_cast<IWalker*>(&first));
    EXPECT_EQ(container.TryResolve<Guard>(), &guard);
    // An empty shared pointer is refused as well, so the type stays unbound.
    EXPECT_EQ(container.BindShared(std::shared_ptr<Tracked<1>>()).Object(), nullptr);
    EXPECT_EQ(container.TryResolve<Tracked<1>>(), nullptr);

    // One error each for the second Burglar, the new Burglar, Guard's claim on IWalker and the
    // empty shared pointer.
    EXPECT_EQ(capture.Count(log::Level::Error), 4u);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "Scene: Burglar is already bound"));
    EXPECT_TRUE(
        capture.Contains(log::Level::Error, "IWalker is already bound; Guard is not bound as it too"));
}

TEST_F(ContainerBinding, NothingBindsAfterStart) {
    log::ScopedLogCapture capture;
    Container container("Scene");
    // Start() closes the container: later bindings are logged as errors and leave nothing to
    // resolve.
    container.Start();
    Burglar burglar;
    EXPECT_EQ(container.BindInstance(burglar).Object(), nullptr);
    EXPECT_EQ(container.TryResolve<Burglar>(), nullptr);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "Burglar is bound after Start()"));
}

TEST_F(ContainerBinding, ChildFallsBackToParentAndShadowsIt) {
    Burglar parentBurglar;
    Guard parentGuard;
    Container project("Project");
    project.BindInstance(parentBurglar).As<IWalker>();
    project.BindInstance(parentGuard);
    project.Start();
    {
        Burglar childBurglar;
        // The scene looks in its own bindings first and asks the project only for what it lacks.
        // It sits in an inner block because it must end before its parent.
        Container scene("Scene", &project);
        scene.BindInstance(childBurglar).As<IWalker>();
        scene.Start();

        EXPECT_EQ(scene.TryResolve<Guard>(), &parentGuard);
        EXPECT_EQ(scene.TryResolve<Burglar>(), &childBurglar);
        EXPECT_EQ(scene.TryResolve<IWalker>(), static_cast<IWalker*>(&childBurglar));
        // Shadowing works in one direction only: the parent keeps resolving to its own object.
        EXPECT_EQ(project.TryResolve<Burglar>(), &parentBurglar);
        // Burglar implements INoisy, but neither container listed it in As, and interfaces are not
        // found by themselves.
        EXPECT_EQ(scene.TryResolve<INoisy>(), nullptr);
    }
    EXPECT_EQ(project.TryResolve<IWalker>(), static_cast<IWalker*>(&parentBurglar));
}

TEST_F(ContainerBinding, ALiveBindingAlwaysResolvesToTheObjectOfTheMomentAlsoFromAChild) {
    auto first = std::make_unique<Guard>();
    Guard* live = first.get();
    Container project("Project");
    // The function is asked at each lookup and its result is not kept. It captures live by
    // reference, so changing that variable changes what both containers return.
    project.BindLive<Guard>([&] { return live; });
    project.Start();
    Container scene("Scene", &project);
    scene.Start();
    EXPECT_EQ(scene.TryResolve<Guard>(), first.get());
    Guard second;
    // From here until live is reassigned the pointer dangles, so nothing may be resolved between
    // these two lines.
    first.reset();  // the object ends with its scene; a new one takes its place
    live = &second;
    EXPECT_EQ(project.TryResolve<Guard>(), &second);
    EXPECT_EQ(scene.TryResolve<Guard>(), &second);
    live = nullptr;
    // Having no live object counts as a normal answer for TryResolve, which returns null.
    EXPECT_EQ(scene.TryResolve<Guard>(), nullptr) << "none live: nothing, never the old one";
}

// Resolve returns a reference and so has no way to say "none"; it aborts, with a message that
// differs from the one for a type that was never bound.
TEST(ContainerBindingDeathTest, ResolvingALiveBindingWithNoneLiveAborts) {
    Container container("Project");
    container.BindLive<Guard>([] { return static_cast<Guard*>(nullptr); });
    container.Start();
    EXPECT_DEATH(container.Resolve<Guard>(), "Guard is bound, but none is live now");
}

TEST(ContainerBindingDeathTest, ResolvingWhatIsNotBoundAborts) {
    Container container("Scene");
    // The statement runs in a child process that is expected to die, and the text is matched
    // against its error output.
    EXPECT_DEATH(container.Resolve<Guard>(), "Guard is not bound");
}

// A child keeps a pointer to its parent for fallback lookups, so a parent that went first would
// leave it dangling. The parent counts its children and aborts if one is left.
TEST(ContainerBindingDeathTest, ParentEndingBeforeItsChildAborts) {
    EXPECT_DEATH(
        {
            auto project = std::make_unique<Container>("Project");
            Container scene("Scene", project.get());
            project.reset();
        },
        "Project ends while 1 child container");
}

}  // namespace
}  // namespace engine::di
