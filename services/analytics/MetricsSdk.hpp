#pragma once
// The local product-analytics service. Started by its setup, it activates after its delay
// (raising its activation event once, on its scheduler's thread). Reported events are buffered and
// written to its file when the buffer is sent, when it is full, and when the service ends.
// Wire format, one line per event: {"seq": n, "event": name, "params": {...}, "batch": k}.

#include "engine/core/Event.hpp"
#include "services/analytics/AnalyticsServiceSettings.hpp"
#include "services/analytics/EventLogFile.hpp"
#include "services/analytics/EventParameters.hpp"
#include "services/common/ServiceScheduler.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Services {

struct MetricsActivation {
    std::string sessionId;
};

class MetricsSdk {
  public:
    static constexpr const char* kFileName = "analytics_metrics.jsonl";

    MetricsSdk(AnalyticsServiceSettings::Service settings, int bufferSize, std::filesystem::path file,
               std::shared_ptr<ServiceScheduler> scheduler);
    ~MetricsSdk();
    MetricsSdk(const MetricsSdk&) = delete;
    MetricsSdk& operator=(const MetricsSdk&) = delete;

    engine::Event<const MetricsActivation&> onActivation;
    /// Present once the service is active.
    std::optional<MetricsActivation> ActivationConfig() const;

    /// The setup: starts the service once (later calls do nothing).
    void Start();
    /// Queues an event for sending. Throws ServiceError when the service refuses it.
    void ReportEvent(const std::string& name);
    void ReportEvent(const std::string& name, const EventParameters& parameters);
    /// Writes what is buffered now.
    void SendEventsBuffer();

    std::size_t Buffered() const;
    const std::filesystem::path& Path() const { return log_.Path(); }

  private:
    void Report(const std::string& name, const EventParameters* parameters);
    void FlushLocked();

    const AnalyticsServiceSettings::Service settings_;
    const std::size_t bufferSize_;
    std::shared_ptr<ServiceScheduler> scheduler_;
    EventLogFile log_;
    mutable std::mutex mutex_;
    bool started_ = false;
    std::optional<MetricsActivation> activation_;
    std::vector<nlohmann::ordered_json> buffer_;
    int batch_ = 0;
};

}  // namespace Corvane::Services
