/*
 * Keeps delayed tasks in a queue ordered by due time and runs each outside the lock, so a task may
 * post further tasks. The threaded kind has workers that sleep until the earliest task is due by a
 * steady clock. The stepped kind has a clock that moves only in Advance, which also runs the due
 * tasks. In both, shutting down empties the queue, and later posts are dropped.
 */
#include "services/common/ServiceScheduler.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace Corvane::Services {

namespace {

struct Pending {
    double due = 0.0;
    std::uint64_t order = 0;
    ServiceScheduler::Task task;
};

// Earliest first; equal times in posting order.
struct Later {
    // priority_queue keeps its greatest element on top, so the comparison is reversed: of due
    // times 1.5 and 2.0, the 2.0 ranks lower and 1.5 comes out first.
    bool operator()(const Pending& a, const Pending& b) const {
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
};
using PendingQueue = std::priority_queue<Pending, std::vector<Pending>, Later>;

// A task that throws is a fault of the service stand-in; it is logged and the scheduler goes on.
void RunGuarded(const ServiceScheduler::Task& task, const std::string& name) {
    // An exception leaving a worker's thread function would end the process; one leaving Advance
    // would hold up the other due tasks.
    try {
        task();
    } catch (const std::exception& e) {
        engine::log::Error("ServiceScheduler", "Run", "{}: a task failed: {}", name, e.what());
    } catch (...) {
        engine::log::Error("ServiceScheduler", "Run", "{}: a task failed", name);
    }
}

class ThreadedScheduler final : public ServiceScheduler {
  public:
    ThreadedScheduler(std::string name, int threads) : name_(std::move(name)) {
        const int count = std::max(1, threads);
        workers_.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
    }
    ~ThreadedScheduler() override { ThreadedScheduler::Shutdown(); }
    ThreadedScheduler(const ThreadedScheduler&) = delete;
    ThreadedScheduler& operator=(const ThreadedScheduler&) = delete;

    void Post(double delaySeconds, Task task) override {
        if (!task) return;
        {
            std::lock_guard guard(mutex_);
            if (stopping_) return;
            queue_.push({Now() + std::max(0.0, delaySeconds), next_++, std::move(task)});
        }
        // A worker may be asleep until a later task is due; waking it makes it look at the new
        // top.
        wake_.notify_all();
    }
    void Advance(double) override {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    bool IsThreaded() const override { return true; }

    void Shutdown() override {
        {
            std::lock_guard guard(mutex_);
            if (stopping_ && workers_.empty()) return;
            stopping_ = true;
            queue_ = {};
        }
        wake_.notify_all();
        // Joined without the lock, since a worker must take mutex_ again to see stopping_ and
        // leave Work.
        for (auto& worker : workers_)
            if (worker.joinable()) worker.join();
        workers_.clear();
    }

  private:
    void Work() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (queue_.empty()) {
                wake_.wait(lock);
                continue;
            }
            const double wait = queue_.top().due - Now();
            if (wait > 0.0) {
                // Can end early on a post or shutdown, so the loop checks everything again instead
                // of assuming the task is due.
                wake_.wait_for(lock, std::chrono::duration<double>(wait));
                continue;
            }
            // Copied because top() gives const access only, and before pop() destroys the element.
            Task task = queue_.top().task;
            queue_.pop();
            lock.unlock();
            RunGuarded(task, name_);
            lock.lock();
        }
    }

    const std::string name_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::mutex mutex_;
    std::condition_variable wake_;
    PendingQueue queue_;
    std::uint64_t next_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

class SteppedScheduler final : public ServiceScheduler {
  public:
    void Post(double delaySeconds, Task task) override {
        if (!task) return;
        std::lock_guard guard(mutex_);
        if (stopped_) return;
        // Reads now_ directly because Now() would lock mutex_ a second time.
        queue_.push({now_ + std::max(0.0, delaySeconds), next_++, std::move(task)});
    }

    // Tasks posted by a running task that are already due run in the same call.
    void Advance(double seconds) override {
        std::unique_lock lock(mutex_);
        // The clock moves the whole step before any task runs: from 1.0, Advance(0.5) makes it
        // 1.5, so a task due at 1.2 that posts with delay 0.2 gets 1.7 and waits for a later call.
        now_ += std::max(0.0, seconds);
        // stopped_ is read again each round because Shutdown can come while the lock is released.
        while (!stopped_ && !queue_.empty() && queue_.top().due <= now_) {
            Task task = queue_.top().task;
            queue_.pop();
            lock.unlock();
            RunGuarded(task, "stepped");
            lock.lock();
        }
    }
    double Now() const override {
        std::lock_guard guard(mutex_);
        return now_;
    }
    bool IsThreaded() const override { return false; }
    void Shutdown() override {
        std::lock_guard guard(mutex_);
        stopped_ = true;
        queue_ = {};
    }

  private:
    mutable std::mutex mutex_;
    PendingQueue queue_;
    double now_ = 0.0;
    std::uint64_t next_ = 0;
    bool stopped_ = false;
};

}  // namespace

std::shared_ptr<ServiceScheduler> MakeThreadedScheduler(std::string name, int threads) {
    return std::make_shared<ThreadedScheduler>(std::move(name), threads);
}

std::shared_ptr<ServiceScheduler> MakeSteppedScheduler() {
    return std::make_shared<SteppedScheduler>();
}

}  // namespace Corvane::Services
