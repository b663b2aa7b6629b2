#pragma once
// The local social service with app-event logging. Initialization completes after its delay on
// its scheduler's thread; the hide handler hears when the game's view is hidden or shown again.
// Wire format: {"log_id": n, "app_event": name, "value_to_sum": null, "parameters": {...}} for an
// event, {"log_id": n, "app_activation": true} for an activation.

#include "services/analytics/AnalyticsServiceSettings.hpp"
#include "services/analytics/EventLogFile.hpp"
#include "services/analytics/EventParameters.hpp"
#include "services/common/ServiceScheduler.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Corvane::Services {

class SocialSdk {
  public:
    static constexpr const char* kFileName = "analytics_social.jsonl";

    SocialSdk(AnalyticsServiceSettings::Service settings, std::filesystem::path file,
              std::shared_ptr<ServiceScheduler> scheduler);

    bool IsInitialized() const { return initialized_; }
    /// Starts initialization once; `onComplete` is called when done, `onHide` whenever the game's
    /// view is hidden (false) or shown again (true).
    void Init(std::function<void()> onComplete, std::function<void(bool)> onHide);
    void ActivateApp();
    /// Throws ServiceError when the service refuses the event.
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const EventParameters* parameters);
    /// What the platform tells the service about the game's view.
    void SetGameViewShown(bool shown);

    const std::filesystem::path& Path() const { return log_.Path(); }

  private:
    const AnalyticsServiceSettings::Service settings_;
    std::shared_ptr<ServiceScheduler> scheduler_;
    EventLogFile log_;
    std::atomic<bool> initializing_{false};
    std::atomic<bool> initialized_{false};
    std::mutex mutex_;
    std::function<void(bool)> onHide_;
};

}  // namespace Corvane::Services
