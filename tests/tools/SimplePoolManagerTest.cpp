/*
 * Exercises a pool that clones a base component and hands the clones out again after they are
 * given back. Items move between a used and an idle list, and the tests follow them through
 * activity, parent, identity and list counts. The base itself is never expected to be handed out.
 */
#include "tools/SimplePoolManager.hpp"

#include "engine/assets/TypeRegistry.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

namespace Corvane::Tools {
namespace {

class Token : public engine::Component {
  public:
    int value = 0;
    // Lists the value for the type registry, and the clones are expected to carry the base's 7.
    static constexpr auto Fields() { return std::make_tuple(engine::Field("value", &Token::value)); }
};

class PoolTest : public ::testing::Test {
  protected:
    PoolTest() {
        registry.Register<Token>();
        world.AddSystem<engine::AssetDatabase>("unused-assets", registry);
        base = &world.CreateGameObject("Base").AddComponent<Token>();
        base->value = 7;
        // With the base inactive, an active clone shows that GetItem switched it on.
        base->GetGameObject().SetActive(false);
    }
    // Declared before the world because the asset database added there is given this registry,
    // which must outlive it.
    engine::TypeRegistry registry;
    engine::World world;
    engine::Transform& root = world.CreateGameObject("Root").GetTransform();
    Token* base = nullptr;
};

TEST_F(PoolTest, ReusesGivenBackItemsAndClonesOnlyWhenNoneIsIdle) {
    SimplePoolManager<Token> pool(base, &root);
    Token* first = pool.GetItem(true);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, base);
    EXPECT_EQ(first->value, 7);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->GetTransform().Parent(), &root);
    pool.EnqueueItem(first, true, false);
    // The second return must not add another idle entry, or two later GetItem calls could hand out
    // the same object.
    pool.EnqueueItem(first, true, false);
    EXPECT_EQ(pool.IdleCount(), 1u) << "given back twice, listed once";
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.GetItem(true), first);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
}

TEST_F(PoolTest, ClearUsedItemsKeepsParentsAndReusesInHandOutOrder) {
    SimplePoolManager<Token> pool(base, &root);
    engine::Transform& elsewhere = world.CreateGameObject("Elsewhere").GetTransform();
    Token* a = pool.GetItem(true);
    // Placed under another parent so that the check below can tell a kept parent from a reset to
    // the root.
    Token* b = pool.GetItem(&elsewhere, true);
    pool.ClearUsedItems(true, false);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_FALSE(b->GetGameObject().ActiveSelf());
    EXPECT_EQ(b->GetTransform().Parent(), &elsewhere);
    EXPECT_EQ(pool.UsedCount(), 0u);
    // The item handed out first comes back first, so a precedes b.
    EXPECT_EQ(pool.GetItem(true), a);
    EXPECT_EQ(pool.GetItem(true), b);
}

TEST_F(PoolTest, DestroyedIdleItemsAreDroppedForAFreshClone) {
    SimplePoolManager<Token> pool(base, &root);
    Token* a = pool.GetItem(true);
    pool.EnqueueItem(a, true, false);
    world.Destroy(a->GetGameObject());
    // Destruction is carried out in the step, after which the idle list still has an entry for an
    // object that is gone.
    world.Step(0.0f);
    Token* fresh = pool.GetItem(true);
    ASSERT_NE(fresh, nullptr);
    // Zero means that the stale entry was discarded and the new clone counts as in use.
    EXPECT_EQ(pool.IdleCount(), 0u);
    pool.EnqueueItem(nullptr, true, false);
    EXPECT_EQ(pool.IdleCount(), 0u);
}

}  // namespace
}  // namespace Corvane::Tools
