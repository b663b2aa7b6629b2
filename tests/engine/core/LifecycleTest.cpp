#include "Recorder.hpp"

#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class LifecycleTest : public ::testing::Test {
  protected:
    Journal journal;  // outlives the world, which reports into it while it shuts down
    // Members are destroyed in reverse order of declaration, so the world must stay below the
    // journal that its recorders refer to.
    World world;
};

TEST_F(LifecycleTest, OrderFromCreationToDestruction) {
    GameObject& go = world.CreateGameObject("A");
    go.AddComponent<Recorder>(journal);
    // No frame has run yet: create and enable come from AddComponent itself, while start waits for
    // the first Step.
    EXPECT_EQ(journal, (Journal{"R:create", "R:enable"}));
    world.Step(0.016f);
    world.Step(0.016f);
    world.Destroy(go);
    EXPECT_EQ(world.ObjectCount(), 1u) << "destruction waits for the end of the frame";
    // The object is already marked for destruction, yet it still gets update and late in this
    // frame; disable and destroy come after them.
    world.Step(0.016f);
    EXPECT_EQ(journal, (Journal{"R:create", "R:enable", "R:start", "R:update", "R:late", "R:update", "R:late",
                                "R:update", "R:late", "R:disable", "R:destroy"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

// The child is active itself, but its parent is not, so adding the component and stepping a frame
// must leave the journal empty. The later off and on switch adds only disable and enable: create
// and start happen once in a component's life.
TEST_F(LifecycleTest, InactiveObjectCreatesOnFirstActivation) {
    GameObject& parent = world.CreateGameObject("P");
    parent.SetActive(false);
    GameObject& child = world.CreateGameObject("C", &parent.GetTransform());
    child.AddComponent<Recorder>(journal);
    world.Step(0.016f);
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    world.Step(0.016f);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal,
              (Journal{"R:create", "R:enable", "R:start", "R:update", "R:late", "R:disable", "R:enable"}));
}

// Destroy is the counterpart of create. A component whose object was inactive from the start never
// got create, so it gets neither disable nor destroy.
TEST_F(LifecycleTest, DestroyingNeverCreatedObjectCallsNothing) {
    GameObject& go = world.CreateGameObject("A");
    go.SetActive(false);
    go.AddComponent<Recorder>(journal);
    world.Destroy(go);
    world.Step(0.016f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyWhenEnabled) {
    GameObject& go = world.CreateGameObject("A");
    auto& r = go.AddComponent<Recorder>(journal);
    // The object is active, so create and enable have already been noted and this adds disable at
    // once. Start has not run yet and is held back until the component is enabled again and a
    // frame begins.
    r.SetEnabled(false);
    world.Step(0.016f);
    EXPECT_EQ(r.updates, 0);
    r.SetEnabled(true);
    world.Step(0.016f);
    EXPECT_EQ(journal,
              (Journal{"R:create", "R:enable", "R:disable", "R:enable", "R:start", "R:update", "R:late"}));
}

// The start queue keeps each component's place: taking some out (destroyed at once, or inside a
// construction scope) or switching one off and on leaves the others starting in their order.
TEST_F(LifecycleTest, StartQueueSurvivesRemovalsAnywhereInIt) {
    std::vector<GameObject*> objects;
    for (const char* tag : {"a", "b", "c", "d", "e", "f"}) {
        objects.push_back(&world.CreateGameObject(tag));
        objects.back()->AddComponent<Recorder>(journal, tag).recordFrames_ = false;
    }
    world.DestroyImmediate(*objects[0]);  // the first
    world.DestroyImmediate(*objects[3]);  // the middle
    objects[1]->SetActive(false);         // switched off and on before it started: keeps its place
    objects[1]->SetActive(true);
    {
        const World::ConstructionScope scope(world);
        GameObject& g = world.CreateGameObject("g");
        g.AddComponent<Recorder>(journal, "g");
        world.DestroyImmediate(g);  // never created, never started
    }
    world.DestroyImmediate(*objects[5]);  // the last
    journal.clear();
    world.Step(0.016f);
    EXPECT_EQ(journal, (Journal{"b:start", "c:start", "e:start"}));
}

TEST_F(LifecycleTest, ConstructionScopeDefersCreationUntilAllObjectsExist) {
    GameObject* second = nullptr;
    {
        // While the scope lives, AddComponent only builds the components. Its closing brace
        // releases the callbacks object by object: A gets create and enable before B gets create.
        World::ConstructionScope scope(world);
        world.CreateGameObject("A").AddComponent<Recorder>(journal, "A");
        second = &world.CreateGameObject("B");
        second->AddComponent<Recorder>(journal, "B");
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (Journal{"A:create", "A:enable", "B:create", "B:enable"}));
}

TEST_F(LifecycleTest, HandlesReportDestructionAtFrameEnd) {
    GameObject& go = world.CreateGameObject("A");
    auto& r = go.AddComponent<Recorder>(journal);
    Handle<GameObject> object(go);
    Handle<Recorder> component(r);
    // A handle to a derived type converts to one of its base type, and both keep naming the same
    // component, which the last comparison checks after the component has gone.
    Handle<Component> base = component;
    world.Destroy(go);
    // Destroy only files a request, so handles stay valid for the rest of the frame; code that
    // must know earlier asks IsDestroyRequested.
    EXPECT_TRUE(object);
    EXPECT_TRUE(go.IsDestroyRequested());
    world.Step(0.016f);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(base);
    // IsDestroyed tells a handle whose target has gone from one that never had a target, although
    // both test false.
    EXPECT_TRUE(component.IsDestroyed());
    EXPECT_FALSE(Handle<Recorder>().IsDestroyed()) << "an empty handle was never destroyed";
    EXPECT_TRUE(component == base) << "identity survives destruction";
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildrenAndComponentAlone) {
    GameObject& parent = world.CreateGameObject("P");
    GameObject& child = world.CreateGameObject("C", &parent.GetTransform());
    child.AddComponent<Recorder>(journal, "C");
    auto& own = parent.AddComponent<Recorder>(journal, "P");
    Handle<GameObject> childHandle(child);
    // Destroying a component takes only that component. Its object and the child object stay,
    // whereas destroying the parent object below takes the child with it.
    world.Destroy(own);
    // A frame of zero length is enough to carry out pending destruction.
    world.Step(0.0f);
    EXPECT_EQ(parent.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(childHandle);
    world.Destroy(parent);
    world.Step(0.0f);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DeactivationReachesDescendantsAndActiveInHierarchy) {
    GameObject& a = world.CreateGameObject("A");
    GameObject& b = world.CreateGameObject("B", &a.GetTransform());
    GameObject& c = world.CreateGameObject("C", &b.GetTransform());
    c.AddComponent<Recorder>(journal, "C");
    b.SetActive(false);
    // ActiveSelf is the object's own switch and is untouched by an ancestor; ActiveInHierarchy
    // also needs the ancestors to be active.
    EXPECT_TRUE(c.ActiveSelf());
    EXPECT_FALSE(c.ActiveInHierarchy());
    // C moves from inactive B to active A, so the reparenting itself must send the second enable,
    // with no SetActive call on C.
    c.GetTransform().SetParent(&a.GetTransform());
    EXPECT_TRUE(c.ActiveInHierarchy()) << "moving out of an inactive parent re-activates";
    EXPECT_EQ(journal, (Journal{"C:create", "C:enable", "C:disable", "C:enable"}));
}

TEST_F(LifecycleTest, AppCallbacksReachLiveComponents) {
    world.CreateGameObject("A").AddComponent<Recorder>(journal, "A");
    GameObject& off = world.CreateGameObject("B");
    off.AddComponent<Recorder>(journal, "B");
    off.SetActive(false);
    // Drops the create, enable and disable entries of the setup, leaving only the app callbacks to
    // compare. B has been created but is inactive, so it must hear none of them.
    journal.clear();
    world.NotifyAppFocus(false);
    world.NotifyAppPause(true);
    world.NotifyAppQuit();
    EXPECT_EQ(journal, (Journal{"A:blur", "A:pause", "A:quit"}));
}

TEST_F(LifecycleTest, LookupsInParentsChildrenAndScene) {
    GameObject& root = world.CreateGameObject("Root");
    GameObject& mid = world.CreateGameObject("Mid", &root.GetTransform());
    GameObject& leaf = world.CreateGameObject("Leaf", &mid.GetTransform());
    auto& onMid = mid.AddComponent<Recorder>(journal, "M");
    auto& onLeaf = leaf.AddComponent<Recorder>(journal, "L");
    // The upward search begins at the object itself, so leaf finds its own component before the
    // one on Mid.
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &onLeaf);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &onMid);
    mid.SetActive(false);
    // Inactive objects are skipped by default; passing true includes them. Switching Mid off hides
    // Leaf as well, which is why nothing is found.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &onMid);
    std::vector<Recorder*> all;
    root.GetComponentsInChildren(all, true);
    EXPECT_THAT(all, ElementsAre(&onMid, &onLeaf));
    EXPECT_EQ(world.FindFirstActive<Recorder>(), nullptr);
    mid.SetActive(true);
    EXPECT_EQ(world.FindFirstActive<Recorder>(), &onMid);
    // The path is relative to the transform it is called on and names one child per segment; one
    // missing segment makes the result null.
    EXPECT_EQ(root.GetTransform().Find("Mid/Leaf"), &leaf.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("Mid/None"), nullptr);
}

TEST_F(LifecycleTest, LayerOutsideRangeIsRefused) {
    log::ScopedLogCapture capture;
    GameObject& go = world.CreateGameObject("A");
    go.SetLayer(31);
    EXPECT_EQ(capture.Count(log::Level::Error), 0u);
    go.SetLayer(32);
    go.SetLayer(-1);
    EXPECT_EQ(go.Layer(), 31);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "A: layer 32 is outside 0..31; kept 31"));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "A: layer -1 is outside 0..31; kept 31"));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Looks at its first child from inside OnEnable, since a check after SetActive returns could not
// tell in which order parent and child were switched. An object without children gives false.
class ChildWatcher : public Component {
  public:
    bool childActiveOnEnable = false;

  protected:
    void OnEnable() override {
        const auto& children = GetTransform().Children();
        childActiveOnEnable = !children.empty() && children.front()->GetGameObject().ActiveInHierarchy();
    }
};

TEST(ActivationTest, ChildrenAreActiveInTheHierarchyWhenTheParentHearsOfIt) {
    World world;
    GameObject& parent = world.CreateGameObject("Parent");
    world.CreateGameObject("Child", &parent.GetTransform());
    auto& watcher = parent.AddComponent<ChildWatcher>();
    parent.SetActive(false);
    // Adding the watcher already ran OnEnable once. This second activation overwrites the flag, so
    // the check below is about re-activation.
    parent.SetActive(true);
    EXPECT_TRUE(watcher.childActiveOnEnable);
}

}  // namespace
}  // namespace engine::test
