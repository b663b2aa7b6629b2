/*
 * Checks that a component class which overrides a trigger callback is recognised, and that an
 * object's answer follows the components it holds. The class part is settled by static assertions,
 * so a mistake there stops the build instead of failing a test. The test then adds and destroys
 * components on one object and watches its answer change.
 */
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

class Quiet : public Component {};

class Listens : public Component {
  protected:
    void OnTriggerEnter(Collider&) override {}
};

class ListensToExits : public Component {
  public:
    // This override is public while the one in Listens is protected: the detection has to see
    // both.
    void OnTriggerExit(Collider&) override {}
};

class InheritsListening : public Listens {};

// Which classes the physics may skip is decided from the class alone.
static_assert(!TriggerHooks<Component>::Overridden());
static_assert(!TriggerHooks<Quiet>::Overridden());
static_assert(TriggerHooks<Listens>::Overridden());
static_assert(TriggerHooks<ListensToExits>::Overridden());
static_assert(TriggerHooks<InheritsListening>::Overridden());

TEST(TriggerHooksTest, AnObjectTakesTriggerCallsWhileOneOfItsComponentsDoes) {
    World world;
    GameObject& object = world.CreateGameObject("Object");
    EXPECT_FALSE(object.MayTakeTriggerCalls());  // its transform takes none
    object.AddComponent<Quiet>();
    EXPECT_FALSE(object.MayTakeTriggerCalls());
    auto& first = object.AddComponent<InheritsListening>();
    auto& second = object.AddComponent<ListensToExits>();
    EXPECT_TRUE(first.TakesTriggerCalls());
    EXPECT_TRUE(object.MayTakeTriggerCalls());
    world.Destroy(first);
    // The answer is read after a step has followed the destroy. The second listener is still
    // there, so it has to stay true; it turns false only once that one is gone as well.
    world.Step(0.016f);
    EXPECT_TRUE(object.MayTakeTriggerCalls());
    world.Destroy(second);
    world.Step(0.016f);
    EXPECT_FALSE(object.MayTakeTriggerCalls());
}

}  // namespace
}  // namespace engine::test
