/*
 * Holds events until the provider's service is ready, then hands them to SendEvent in arrival
 * order. OnEvent either sends at once or appends to waiting_, which mutex_ guards, and
 * OnInitialized triggers SendWaiting to drain it on the main thread.
 */
#include "analytics/BaseAnalyticsWrapper.hpp"

#include "engine/log/Log.hpp"
#include "tools/MainThreadDispatcher.hpp"

namespace Corvane::Analytics {

// The constructing thread is taken as the main one, so the object must be created there.
BaseAnalyticsWrapper::BaseAnalyticsWrapper() : mainThread_(std::this_thread::get_id()) {}

void BaseAnalyticsWrapper::Initialize(AnalyticsBridge& analyticsBridge) {
    analyticsBridge.onEvent.Resubscribe<&BaseAnalyticsWrapper::OnEvent>(this);
}

void BaseAnalyticsWrapper::OnInitialized() {
    // Only the first report passes, even when two threads report together.
    if (isInitialized_.exchange(true)) return;
    engine::log::Info("BaseAnalyticsWrapper", "OnInitialized", "name = {}", Name());
    if (std::this_thread::get_id() == mainThread_)
        SendWaiting();
    else
        Tools::MainThreadDispatcher::Enqueue([this, alive = guard_.Watch()] {
            if (alive) SendWaiting();
        });
}

void BaseAnalyticsWrapper::OnEvent(const AnalyticsEventData& eventData) {
    std::unique_lock lock(mutex_);
    if (IsInitialized() && waiting_.empty()) {
        lock.unlock();
        SendEvent(eventData);
        return;
    }
    if (!IsInitialized())
        engine::log::Warning("BaseAnalyticsWrapper", "OnEvent", "name = {} event = {}", Name(),
                             eventData.EventName);
    waiting_.push_back(eventData);
    // At most kMaxWaitingEvents stay: one more pushes out the oldest, and the newest is kept.
    if (waiting_.size() > kMaxWaitingEvents) {
        engine::log::Warning("BaseAnalyticsWrapper", "OnEvent",
                             "name = {} dropped = {} (more than {} events waiting for the service)", Name(),
                             waiting_.front().EventName, kMaxWaitingEvents);
        waiting_.pop_front();
    }
    const bool ready = IsInitialized();
    lock.unlock();
    // Ready while older events still wait (their send is queued for the main thread): they go first.
    if (ready) SendWaiting();
}

void BaseAnalyticsWrapper::SendWaiting() {
    for (;;) {
        std::unique_lock lock(mutex_);
        if (waiting_.empty()) return;
        // Copied and removed under the lock, then sent without it, so a slow SendEvent does not
        // hold up other users of mutex_.
        const AnalyticsEventData next = waiting_.front();
        waiting_.pop_front();
        lock.unlock();
        SendEvent(next);
    }
}

std::size_t BaseAnalyticsWrapper::WaitingCount() const {
    std::lock_guard guard(mutex_);
    return waiting_.size();
}

}  // namespace Corvane::Analytics
