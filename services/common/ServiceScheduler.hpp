#pragma once
// Runs a service's delayed work: the delays a vendor service takes to start, load or answer, and
// the callbacks it then makes. Two kinds exist. A threaded scheduler runs tasks on worker threads
// of its own after wall-clock delays, the way the real services call back. A stepped scheduler
// runs them on the thread that advances it, after delays counted in the seconds it is advanced by;
// the game advances it once per frame by the real frame time, so a headless run (fixed frame time)
// sees every callback on the same frame each time.

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Services {

class ServiceScheduler {
  public:
    using Task = std::function<void()>;

    virtual ~ServiceScheduler() = default;

    /// Runs `task` once `delaySeconds` have passed (0 or less: as soon as possible). Tasks due at
    /// the same moment run in the order they were posted. Any thread. After Shutdown, dropped.
    virtual void Post(double delaySeconds, Task task) = 0;
    /// A stepped scheduler moves its clock on and runs what became due, on the calling thread;
    /// a threaded one ignores it.
    virtual void Advance(double seconds) = 0;
    /// Seconds since the scheduler was made, on its own clock.
    virtual double Now() const = 0;
    virtual bool IsThreaded() const = 0;
    /// Drops what is still pending and, for a threaded scheduler, joins its threads (a task that is
    /// running finishes first). Not from one of its own tasks. Called by the destructor too.
    virtual void Shutdown() = 0;
};

/// `threads` workers (at least 1) named after `name` in log lines.
std::shared_ptr<ServiceScheduler> MakeThreadedScheduler(std::string name, int threads);
std::shared_ptr<ServiceScheduler> MakeSteppedScheduler();

}  // namespace Corvane::Services
