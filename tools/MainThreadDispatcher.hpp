#pragma once
// Lets any thread have an action run on the main thread: actions wait in one queue shared by the
// app and run, in enqueue order, during the dispatcher's next frame. The queue lock is held while
// the drain runs; it is re-entrant, so an action may enqueue more, which run in the same drain.

#include "engine/core/Routine.hpp"
#include "tools/AutoCreateSingleton.hpp"

#include <deque>
#include <functional>
#include <future>
#include <mutex>

namespace Corvane::Tools {

class MainThreadDispatcher : public AutoCreateSingleton<MainThreadDispatcher> {
  public:
    using Action = std::function<void()>;

    static void Enqueue(Action action);
    /// Queues an action that starts `routine` on the dispatcher's object.
    static void EnqueueRoutine(std::function<engine::Routine()> routine);
    /// Queues `action`; the future becomes true once it ran, or holds what it threw.
    static std::future<bool> EnqueueAsync(Action action);

    /// Actions waiting (for tests and the developer menu).
    static std::size_t Pending();

  protected:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

  private:
    static engine::Routine ActionWrapper(Action action);
    static std::recursive_mutex& Lock();
    static std::deque<Action>& Queue();
};

}  // namespace Corvane::Tools
