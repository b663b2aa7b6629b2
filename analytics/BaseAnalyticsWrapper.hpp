#pragma once
// The base of the analytics provider adapters. An adapter listens to the bridge from its injection
// on, and forwards every event to its service once the service is ready. Events that arrive before
// that wait, in order, and go out first when it becomes ready; past kMaxWaitingEvents the oldest
// are dropped with a warning. Readiness may be reported from a service's own thread; events are
// always handed to the service on the main thread.

#include "analytics/AnalyticsBridge.hpp"
#include "engine/core/LifeGuard.hpp"
#include "engine/di/Hooks.hpp"
#include "engine/di/Inject.hpp"

#include <atomic>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>

namespace Corvane::Analytics {

class BaseAnalyticsWrapper : public engine::di::IInitializable {
  public:
    static constexpr std::size_t kMaxWaitingEvents = 100;
    using Injects = engine::di::Inject<AnalyticsBridge>;

    BaseAnalyticsWrapper();
    ~BaseAnalyticsWrapper() override = default;
    BaseAnalyticsWrapper(const BaseAnalyticsWrapper&) = delete;
    BaseAnalyticsWrapper& operator=(const BaseAnalyticsWrapper&) = delete;

    bool IsInitialized() const { return isInitialized_.load(); }
    /// Start-up hook; nothing in the base.
    void Initialize() override {}
    std::size_t WaitingCount() const;

  protected:
    friend struct engine::di::Access;

    /// Marks the adapter ready and sends what waited.
    virtual void OnInitialized();
    /// Injection: listens to the bridge.
    virtual void Initialize(AnalyticsBridge& analyticsBridge);
    virtual void OnEvent(const AnalyticsEventData& eventData);
    /// Hands one event to the service; true when the service raised no error.
    virtual bool SendEvent(const AnalyticsEventData& eventData) = 0;
    /// The adapter's class name, for log lines.
    virtual std::string_view Name() const = 0;

  private:
    void SendWaiting();

    std::atomic<bool> isInitialized_{false};
    const std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::deque<AnalyticsEventData> waiting_;
    engine::LifeGuard guard_;  // the queued send skips a wrapper that has gone since
};

}  // namespace Corvane::Analytics
