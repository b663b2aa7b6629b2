// The frame and lifecycle order of docs/frame.md, read off one journal that every participant
// writes into: parents and children, routines, destroy hooks and event handlers.

#include "Recorder.hpp"

#include "engine/core/Event.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine::test {
namespace {

constexpr float kFrame = 0.016f;

Routine EveryFrame(Journal& journal, std::string tag) {
    for (;;) {
        co_await WaitNextFrame{};
        journal.push_back(tag);
    }
}

Routine TwoSteps(Journal& journal) {
    journal.push_back("step 1");
    co_await WaitNextFrame{};
    journal.push_back("step 2");
}

// Starts a two-step routine on itself in its first update.
class UpdateStarter : public Component {
  public:
    explicit UpdateStarter(Journal& journal) : journal_(journal) {}

  protected:
    void OnUpdate(float) override {
        journal_.push_back("update");
        if (started_) return;
        started_ = true;
        StartRoutine(TwoSteps(journal_));
    }
    void OnLateUpdate(float) override { journal_.push_back("late"); }

  private:
    Journal& journal_;
    bool started_ = false;
};

// Destroys another object from its own destroy hook.
class DestroysOnDestroy : public Component {
  public:
    Handle<GameObject> victim;

  protected:
    void OnDestroy() override {
        if (GameObject* go = victim.Get()) GetWorld().Destroy(*go);
    }
};

class FrameOrderTest : public ::testing::Test {
  protected:
    Journal journal;  // outlives the world, which reports into it while it shuts down
    World world;

    // P -> C -> G, each with a recorder named after it.
    GameObject& MakeFamily(Transform* under = nullptr) {
        GameObject& parent = world.CreateGameObject("P", under);
        GameObject& child = world.CreateGameObject("C", &parent.GetTransform());
        GameObject& grandchild = world.CreateGameObject("G", &child.GetTransform());
        for (GameObject* go : {&parent, &child, &grandchild}) {
            auto& r = go->AddComponent<Recorder>(journal, go->Name());
            r.recordFrames_ = false;
        }
        return parent;
    }
};

TEST_F(FrameOrderTest, ParentsAreEnabledBeforeTheirChildrenAndDisabledFirst) {
    GameObject& parent = MakeFamily();
    journal.clear();
    parent.SetActive(false);
    EXPECT_EQ(journal, (Journal{"P:disable", "C:disable", "G:disable"}));
    journal.clear();
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"P:enable", "C:enable", "G:enable"}));
}

TEST_F(FrameOrderTest, AFamilyFirstActivatedIsCreatedAndEnabledParentFirst) {
    GameObject& holder = world.CreateGameObject("Holder");
    holder.SetActive(false);
    MakeFamily(&holder.GetTransform());
    EXPECT_TRUE(journal.empty()) << "nothing is created under an inactive holder";
    holder.SetActive(true);
    EXPECT_EQ(journal, (Journal{"P:create", "P:enable", "C:create", "C:enable", "G:create", "G:enable"}));
}

TEST_F(FrameOrderTest, DestructionDisablesTopDownThenDestroysBottomUp) {
    GameObject& parent = MakeFamily();
    world.Step(kFrame);
    journal.clear();
    world.Destroy(parent);
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    world.Step(kFrame);
    EXPECT_EQ(journal,
              (Journal{"P:disable", "C:disable", "G:disable", "G:destroy", "C:destroy", "P:destroy"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(FrameOrderTest, DestroyingAChildLeavesItsParentAlone) {
    GameObject& parent = MakeFamily();
    GameObject& child = parent.GetTransform().Children().front()->GetGameObject();
    world.Step(kFrame);
    journal.clear();
    world.Destroy(child);
    world.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"C:disable", "G:disable", "G:destroy", "C:destroy"}));
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(FrameOrderTest, RoutinesResumeBetweenTheUpdateAndTheLateUpdate) {
    auto& r = world.CreateGameObject("R").AddComponent<Recorder>(journal, "R");
    world.Step(kFrame);  // start
    r.StartRoutine(EveryFrame(journal, "routine"));
    journal.clear();
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"R:update", "routine", "R:late", "R:update", "routine", "R:late"}));
}

TEST_F(FrameOrderTest, ARoutineStartedInAnUpdateResumesInTheNextFrame) {
    world.CreateGameObject("S").AddComponent<UpdateStarter>(journal);
    world.Step(kFrame);
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"update", "step 1", "late", "update", "step 2", "late", "update", "late"}));
}

TEST_F(FrameOrderTest, ObjectsDestroyedFromADestroyHookAreFreedInTheSameFrame) {
    GameObject& victim = world.CreateGameObject("V");
    victim.AddComponent<Recorder>(journal, "V").recordFrames_ = false;
    GameObject& killer = world.CreateGameObject("K");
    killer.AddComponent<DestroysOnDestroy>().victim = victim;
    Handle<GameObject> victimHandle(victim);
    world.Step(kFrame);
    journal.clear();
    world.Destroy(killer);
    world.Step(kFrame);
    EXPECT_FALSE(victimHandle) << "freed by the frame that destroyed the hook's object";
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_EQ(journal, (Journal{"V:disable", "V:destroy"}));
}

// Counts in a static, so a call on a freed target is seen without reading the freed memory.
class Subscriber : public Component {
  public:
    static inline int calls = 0;
    void OnValue(int) { ++calls; }
};

TEST_F(FrameOrderTest, EventHandlersOfDestroyedTargetsAreSkipped) {
    Event<int> event;
    GameObject& kept = world.CreateGameObject("Kept");
    GameObject& gone = world.CreateGameObject("Gone");
    event.Add<&Subscriber::OnValue>(&gone.AddComponent<Subscriber>());
    event.Add<&Subscriber::OnValue>(&kept.AddComponent<Subscriber>());
    Subscriber::calls = 0;
    event.Raise(1);
    EXPECT_EQ(Subscriber::calls, 2);
    world.Destroy(gone);
    event.Raise(2);
    EXPECT_EQ(Subscriber::calls, 4) << "a target runs until the end of the frame that destroys it";
    world.Step(kFrame);
    event.Raise(3);
    EXPECT_EQ(Subscriber::calls, 5) << "only the live target hears the raise";
    EXPECT_EQ(event.Count(), 2u) << "the dead handler stays listed but is never called";
}

}  // namespace
}  // namespace engine::test
