/*
 * Hands work from any thread to the main thread through one static queue under one lock. Plain and
 * async actions become routines, and each queued entry starts its routine on the singleton when
 * OnUpdate drains the queue.
 */
#include "tools/MainThreadDispatcher.hpp"

#include <memory>

namespace Corvane::Tools {

std::recursive_mutex& MainThreadDispatcher::Lock() {
    static std::recursive_mutex lock;
    return lock;
}

std::deque<MainThreadDispatcher::Action>& MainThreadDispatcher::Queue() {
    static std::deque<Action> queue;
    return queue;
}

void MainThreadDispatcher::Enqueue(Action action) {
    EnqueueRoutine([action = std::move(action)]() { return ActionWrapper(action); });
}

void MainThreadDispatcher::EnqueueRoutine(std::function<engine::Routine()> routine) {
    std::lock_guard guard(Lock());
    // Instance() is looked up when the entry runs, so enqueuing threads never touch the component.
    Queue().push_back([routine = std::move(routine)] { Instance()->StartRoutine(routine()); });
}

std::future<bool> MainThreadDispatcher::EnqueueAsync(Action action) {
    // Shared because std::function needs a copyable callable and a promise only moves.
    auto promise = std::make_shared<std::promise<bool>>();
    std::future<bool> result = promise->get_future();
    // An empty action throws std::bad_function_call here, which reaches the future; Enqueue alone
    // skips it.
    Enqueue([promise, action = std::move(action)] {
        try {
            action();
            promise->set_value(true);
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    return result;
}

std::size_t MainThreadDispatcher::Pending() {
    std::lock_guard guard(Lock());
    return Queue().size();
}

engine::Routine MainThreadDispatcher::ActionWrapper(Action action) {
    if (action) action();
    co_await engine::WaitNextFrame{};
}

void MainThreadDispatcher::OnCreate() {
    AutoCreateSingleton::OnCreate();
    if (IsInstance()) SetAsDontDestroy();
}

void MainThreadDispatcher::OnUpdate(float) {
    std::lock_guard guard(Lock());
    auto& queue = Queue();
    while (!queue.empty()) {
        // Taken out before running, since the action may push onto this queue.
        Action next = std::move(queue.front());
        queue.pop_front();
        next();
    }
}

}  // namespace Corvane::Tools
