#include "engine/core/Event.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace engine::test {
namespace {

struct Listener {
    Event<int>* source = nullptr;
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
    void Resubscribe() { source->Resubscribe<&Listener::OnValue>(this); }
    void RemoveSelf(int v) {
        seen.push_back(v);
        source->Remove<&Listener::RemoveSelf>(this);
    }
};

TEST(EventTest, RaisingWithoutSubscribersDoesNothing) {
    Event<int> e;
    e.Raise(1);
    EXPECT_EQ(e.Count(), 0u);
}

TEST(EventTest, RemoveThenAddHoldsHandlerOnce) {
    Event<int> e;
    Listener l{&e, {}};
    l.Resubscribe();
    l.Resubscribe();
    e.Raise(7);
    EXPECT_EQ(l.seen, std::vector<int>{7});
    e.Add<&Listener::OnValue>(&l);  // a plain second add does add twice
    e.Raise(8);
    // One entry gave the single 7; after the extra Add, one raise of 8 reaches the listener twice.
    EXPECT_EQ(l.seen, (std::vector<int>{7, 8, 8}));
}

TEST(EventTest, ResubscribingMovesTheHandlerToTheEnd) {
    Event<int> e;
    std::vector<int> order;
    struct Tagged {
        std::vector<int>* order;
        int tag;
        void OnValue(int) { order->push_back(tag); }
    } first{&order, 1}, second{&order, 2};
    e.Add<&Tagged::OnValue>(&first);
    e.Add<&Tagged::OnValue>(&second);
    e.Resubscribe<&Tagged::OnValue>(&first);
    e.Raise(0);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_EQ(e.Count(), 2u);
}

TEST(EventTest, IdentityIsObjectAndMethod) {
    Event<int> e;
    Listener a{&e, {}}, b{&e, {}};
    e.Add<&Listener::OnValue>(&a);
    e.Add<&Listener::OnValue>(&b);
    e.Remove<&Listener::RemoveSelf>(&a);  // other method: not a match
    // Removes b's handler only; a uses the same method and has to stay subscribed.
    e.Remove<&Listener::OnValue>(&b);
    e.Raise(1);
    EXPECT_EQ(a.seen, std::vector<int>{1});
    EXPECT_TRUE(b.seen.empty());
}

TEST(EventTest, ChangesDuringRaiseApplyFromTheNextRaise) {
    Event<int> e;
    Listener self{&e, {}}, late{&e, {}};
    e.Add<&Listener::RemoveSelf>(&self);
    int calls = 0;
    // A lambda has no method to be identified by, so the address of calls is its key and is used
    // again for Remove.
    e.Add(&calls, [&](int) {
        ++calls;
        e.Add<&Listener::OnValue>(&late);
    });
    e.Raise(1);
    EXPECT_TRUE(late.seen.empty()) << "added during the raise: not called by it";
    // Without this the second raise would run the lambda again, adding late once more and taking
    // calls to 2.
    e.Remove(&calls);
    e.Raise(2);
    EXPECT_EQ(self.seen, std::vector<int>{1}) << "removed itself during the first raise";
    // Only late is left for the second raise: self removed itself during the first, and the lambda
    // was removed by its key.
    EXPECT_EQ(late.seen, std::vector<int>{2});
    EXPECT_EQ(calls, 1);
}

class Holder : public Component {
  public:
    int calls = 0;
    void OnValue(int) { ++calls; }
};

TEST(EventTest, HandlersOfDestroyedComponentsAreSkipped) {
    World world;
    Event<int> e;
    GameObject& go = world.CreateGameObject("A");
    e.Add<&Holder::OnValue>(&go.AddComponent<Holder>());
    world.Destroy(go);
    world.Step(0.0f);
    e.Raise(1);
    EXPECT_EQ(e.Count(), 1u) << "listed, but never called (FrameOrderTest counts the calls)";
}

TEST(EventTest, ConcurrentAddAndRemoveLoseNothing) {
    Event<int> e;
    constexpr int kThreads = 4, kPerThread = 200;
    std::vector<std::thread> threads;
    // Only the addresses matter, as unique keys. The vector gets its full size up front because
    // growing it would move the elements and change those keys.
    std::vector<int> owners(kThreads * kPerThread);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Gives the threads separate ranges: thread 0 uses 0 to 199, thread 1 uses 200 to
                // 399, so no two share a key.
                const void* key = &owners[static_cast<std::size_t>(t * kPerThread + i)];
                e.Add(key, [](int) {});
                // Removes every second key right after adding it, so adds and removes from
                // different threads overlap.
                if (i % 2 == 1) e.Remove(key);
            }
        });
    for (auto& th : threads) th.join();
    // 4 threads add 200 each, 800 in total, and take back the odd half, leaving 400. A lost add
    // would lower the count and a lost remove would raise it.
    EXPECT_EQ(e.Count(), static_cast<std::size_t>(kThreads * kPerThread / 2));
}

}  // namespace
}  // namespace engine::test
