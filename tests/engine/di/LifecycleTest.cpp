// Start-up and teardown hooks: when they run, in which order, and that each runs once.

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

// The value shows up in Money's entry as "Hub 60", which proves that the overload received a
// usable object and not just that it was called.
struct Hub {
    int frameRate = 60;
};

// Start-up hook and injection overload side by side; the hook resolves through the container.
class GameFlow : public IInitializable {
  public:
    using Injects = Inject<Hub>;
    void Initialize(Hub& /*hub*/) { Record("GameFlow(Hub)"); }
    void Initialize() override { Record("GameFlow.Initialize"); }
};

class Money : public IInitializable {
  public:
    using Injects = Inject<Hub>;
    void Initialize(Hub& hub) { Record("Money(Hub " + std::to_string(hub.frameRate) + ")"); }
    void Initialize() override { Record("Money.Initialize"); }
};

// Has no injection list and asks the container during its hook instead. It keeps only a reference,
// so the container must outlive each call to the hook.
class Looker : public IInitializable {
  public:
    explicit Looker(const Container& container) : container_(container) {}
    void Initialize() override {
        const Hub* hub = container_.TryResolve<Hub>();
        Record(hub != nullptr ? "Looker found Hub" : "Looker missed Hub");
    }

  private:
    const Container& container_;
};

// One class per id, so several of them can be bound side by side.
template <int Id>
class Teardownable : public IDisposable, public ILateDisposable {
  public:
    void Dispose() override { Record("Dispose " + std::to_string(Id)); }
    void LateDispose() override { Record("LateDispose " + std::to_string(Id)); }
};
class DisposeOnly : public IDisposable {
  public:
    void Dispose() override { Record("Dispose only"); }
};
class LateOnly : public ILateDisposable {
  public:
    void LateDispose() override { Record("LateDispose only"); }
};

class ContainerLifecycle : public ::testing::Test {
  protected:
    ContainerLifecycle() { Journal().clear(); }
    Hub hub_;
};

TEST_F(ContainerLifecycle, StartInjectsEverythingThenRunsStartupHooksInBindingOrder) {
    Container container("Scene");
    Looker looker(container);
    GameFlow flow;
    container.BindInstance(looker);
    // A queued instance is both injected and bound: GameFlow receives its Hub, and its hook runs
    // at its place in the binding order.
    container.BindQueuedInstance(flow);
    container.BindNew<Money>();
    container.BindInstance(hub_);  // bound last, still seen by every injection and hook
    container.Start();

    // Start() works in two passes. Injection comes first for GameFlow and Money, then the hooks
    // run in binding order: Looker, GameFlow, Money. Looker finds the Hub although it was bound
    // after it, because no hook runs until everything is bound and injected.
    EXPECT_EQ(Journal(), (Entries{"GameFlow(Hub)", "Money(Hub 60)", "Looker found Hub", "GameFlow.Initialize",
                                  "Money.Initialize"}));
    EXPECT_TRUE(container.IsStarted());

    // Emptied so that anything the second Start() ran would show up by itself.
    Journal().clear();
    log::ScopedLogCapture capture;
    container.Start();
    EXPECT_TRUE(Journal().empty()) << "a second Start() does nothing";
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "Scene is already started"));
}

TEST_F(ContainerLifecycle, TeardownDisposesAllThenLateDisposesAllInReverseBindingOrder) {
    // Declared before the container, so these objects are still alive when its destructor runs.
    Teardownable<1> first;
    DisposeOnly disposeOnly;
    LateOnly lateOnly;
    Container container("Scene");
    container.BindInstance(first);
    container.BindInstance(disposeOnly);
    container.BindNew<Teardownable<2>>();
    container.BindAsset(lateOnly);
    container.Start();
    EXPECT_TRUE(Journal().empty());

    container.Teardown();
    // Bound in the order 1, only, 2, late. The first pass walks backwards through the Dispose
    // hooks: 2, only, 1. A second backward pass then runs the LateDispose hooks: late, 2, 1. An
    // object's LateDispose can thus count on every Dispose being over.
    EXPECT_EQ(Journal(), (Entries{"Dispose 2", "Dispose only", "Dispose 1", "LateDispose only",
                                  "LateDispose 2", "LateDispose 1"}));
}

TEST_F(ContainerLifecycle, TearsDownOnceEvenWhenDestroyedAfterwards) {
    Teardownable<1> object;
    {
        Container container("Scene");
        container.BindInstance(object);
        container.Start();
        container.Teardown();
        // Teardown is asked for three times here, twice by call and once by the destructor, but
        // the hooks run only for the first.
        container.Teardown();
    }
    EXPECT_EQ(Journal(), (Entries{"Dispose 1", "LateDispose 1"}));

    Journal().clear();
    {
        Container container("Scene");
        container.BindInstance(object);
        // No Teardown() call this time, so the end of the block has to do it. The object sits
        // outside the block and can be bound to a second container.
        container.Start();
    }
    EXPECT_EQ(Journal(), (Entries{"Dispose 1", "LateDispose 1"})) << "the destructor tears down";
}

TEST_F(ContainerLifecycle, NeverStartedContainerRunsNoHooks) {
    Teardownable<1> object;
    {
        Container container("Scene");
        // Bound but never started. Teardown hooks answer a start, so the destructor must leave the
        // object alone.
        container.BindInstance(object);
    }
    EXPECT_TRUE(Journal().empty());
}

TEST_F(ContainerLifecycle, ChildTeardownEndsOnlyTheChildsObjects) {
    Teardownable<1> appWide;
    Container project("Project");
    project.BindInstance(appWide);
    project.Start();
    {
        // The scene holds a pointer to the project, so the project has to live longer. The inner
        // block ends the scene first.
        Container scene("Scene", &project);
        scene.BindNew<Teardownable<2>>();
        scene.Start();
    }
    EXPECT_EQ(Journal(), (Entries{"Dispose 2", "LateDispose 2"}));
    // Comparing addresses shows that the project still resolves to the very same object after its
    // child is gone.
    EXPECT_EQ(project.TryResolve<Teardownable<1>>(), &appWide);
}

}  // namespace
}  // namespace engine::di
