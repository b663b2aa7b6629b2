#pragma once
// The local attribution service: ready after its delay (its started event, raised once on its
// scheduler's thread); takes events with text values only and writes each at once.
// Wire format: {"sequence": n, "event_name": name, "event_values": {"key": "text", ...}}.

#include "engine/core/Event.hpp"
#include "services/analytics/AnalyticsServiceSettings.hpp"
#include "services/analytics/EventLogFile.hpp"
#include "services/common/ServiceScheduler.hpp"

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Services {

class AttributionSdk {
  public:
    static constexpr const char* kFileName = "analytics_attribution.jsonl";
    using TextValues = std::vector<std::pair<std::string, std::string>>;

    AttributionSdk(AnalyticsServiceSettings::Service settings, std::filesystem::path file,
                   std::shared_ptr<ServiceScheduler> scheduler);

    engine::Event<> onStarted;
    bool IsStarted() const { return started_; }
    /// The setup: starts the service once.
    void Start();
    /// Throws ServiceError when the service refuses the event.
    void SendEvent(const std::string& name, const TextValues& values);

    const std::filesystem::path& Path() const { return log_.Path(); }

  private:
    const AnalyticsServiceSettings::Service settings_;
    std::shared_ptr<ServiceScheduler> scheduler_;
    EventLogFile log_;
    std::atomic<bool> starting_{false};
    std::atomic<bool> started_{false};
};

}  // namespace Corvane::Services
