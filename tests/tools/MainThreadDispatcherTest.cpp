/*
 * Queues actions on the dispatcher, from worker threads and from the test's own thread, and steps
 * a world to run them. Nothing queued runs until a step drains the queue, so each test enqueues
 * first, steps, and then looks at the results. Every test builds its own world and asks for the
 * dispatcher instance only once that world exists.
 */
#include "tools/MainThreadDispatcher.hpp"

#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace Corvane::Tools {
namespace {

TEST(MainThreadDispatcherTest, ActionsFromWorkersRunOnTheMainThreadInEnqueueOrder) {
    engine::World world;
    MainThreadDispatcher::Instance();
    world.Step(0.016f);
    constexpr int kThreads = 4, kEach = 50;
    std::vector<int> ran;  // touched on the main thread only
    std::mutex orderLock;
    std::vector<int> enqueued;
    const auto mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // Unique per action, since i stays below 50: thread 2 produces 2000 to 2049.
                const int id = t * 1000 + i;
                std::lock_guard guard(orderLock);  // enqueue and note the order under one lock
                // Without the lock another worker could get in between this line and the Enqueue,
                // and the noted order would differ from the queue's.
                enqueued.push_back(id);
                MainThreadDispatcher::Enqueue([&, id] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    ran.push_back(id);
                });
            }
        });
    // After the joins no worker can touch the lists, so they are read without the lock.
    for (auto& w : workers) w.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the next frame";
    world.Step(0.016f);
    EXPECT_EQ(ran, enqueued);
    EXPECT_TRUE(allOnMain);
}

TEST(MainThreadDispatcherTest, AnActionMayEnqueueMoreWhichRunInTheSameDrain) {
    engine::World world;
    MainThreadDispatcher::Instance();
    std::vector<std::string> ran;
    MainThreadDispatcher::Enqueue([&] {
        ran.push_back("outer");
        MainThreadDispatcher::Enqueue([&] { ran.push_back("inner"); });
    });
    world.Step(0.016f);
    // A single step ran both, so the drain picks up what is added while it is running.
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_EQ(MainThreadDispatcher::Pending(), 0u);
}

TEST(MainThreadDispatcherTest, EnqueueAsyncReportsCompletionOrTheException) {
    engine::World world;
    EXPECT_TRUE(world.IsDontDestroyOnLoad(MainThreadDispatcher::Instance()->GetGameObject()));
    auto ok = MainThreadDispatcher::EnqueueAsync([] {});
    auto bad = MainThreadDispatcher::EnqueueAsync([] { throw std::runtime_error("no"); });
    // The futures become ready in this step; calling get() before it would block this thread for
    // good.
    world.Step(0.016f);
    EXPECT_TRUE(ok.get());
    EXPECT_THROW(bad.get(), std::runtime_error);
}

}  // namespace
}  // namespace Corvane::Tools
