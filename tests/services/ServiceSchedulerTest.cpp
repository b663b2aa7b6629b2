// Service schedulers: the stepped one runs due tasks in order on the stepping thread, the threaded
// one on threads of its own.
#include "services/common/ServiceScheduler.hpp"

#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::Services::test {
namespace {

// Tasks are posted out of order on purpose: b is posted before a but is due later, while b and c
// share a due time and so must keep the order in which they were posted.
TEST(ServiceSchedulerTest, SteppedTasksRunWhenDueInTimeThenPostingOrder) {
    auto scheduler = MakeSteppedScheduler();
    std::vector<std::string> ran;
    scheduler->Post(1.0, [&] { ran.push_back("b"); });
    scheduler->Post(0.5, [&] { ran.push_back("a"); });
    scheduler->Post(1.0, [&] {
        ran.push_back("c");
        scheduler->Post(0.0, [&] { ran.push_back("d (posted by c, due at once)"); });
        scheduler->Post(0.1, [&] { ran.push_back("e"); });
    });
    scheduler->Advance(0.49);
    EXPECT_TRUE(ran.empty());
    // This brings the clock to 1.0. The task a was due at 0.5, b and c are due now, and d, which c
    // posts with no delay, still runs within the same Advance. The task e is due at 1.1 and waits.
    scheduler->Advance(0.51);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d (posted by c, due at once)"}));
    scheduler->Advance(0.1);
    EXPECT_EQ(ran.back(), "e");
    EXPECT_DOUBLE_EQ(scheduler->Now(), 1.1);
    scheduler->Shutdown();
    scheduler->Post(0.0, [&] { ran.push_back("after shutdown"); });
    scheduler->Advance(1.0);
    EXPECT_EQ(ran.back(), "e");
}

TEST(ServiceSchedulerTest, ThreadedTasksRunOnTheirOwnThreadsAndShutdownDropsThePending) {
    auto scheduler = MakeThreadedScheduler("test", 2);
    std::promise<std::thread::id> ranOn;
    scheduler->Post(0.0, [&] { ranOn.set_value(std::this_thread::get_id()); });
    // The promise keeps its value, so it does not matter if the task has run before this line.
    // Waiting with a limit turns a task that never runs into a failure instead of a hang.
    auto id = ranOn.get_future();
    ASSERT_EQ(id.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_NE(id.get(), std::this_thread::get_id());
    std::atomic<bool> late{false};
    scheduler->Post(30.0, [&] { late = true; });
    scheduler->Shutdown();  // joins at once; the 30 s task never runs
    EXPECT_FALSE(late);
}

TEST(ServiceSchedulerTest, ATaskThatThrowsIsLoggedAndTheSchedulerGoesOn) {
    auto scheduler = MakeSteppedScheduler();
    bool after = false;
    // Both tasks are due in the same Advance and the throwing one was posted first, so the second
    // runs only if the exception was caught around the single task.
    scheduler->Post(0.0, [] { throw std::runtime_error("stand-in fault"); });
    scheduler->Post(0.0, [&] { after = true; });
    engine::log::ScopedLogCapture capture;
    scheduler->Advance(0.0);
    EXPECT_TRUE(after);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "a task failed: stand-in fault"));
}

}  // namespace
}  // namespace Corvane::Services::test
