#pragma once
// The engine's own local analytics service. When enabled it starts with the app and is ready after
// its delay (its ready event, raised once on its scheduler's thread); when disabled it never runs.
// Wire format: {"index": n, "custom_event": name, "event_data": {...}} ("event_data" left out for an
// event without parameters).

#include "engine/core/Event.hpp"
#include "services/analytics/AnalyticsServiceSettings.hpp"
#include "services/analytics/EventLogFile.hpp"
#include "services/analytics/EventParameters.hpp"
#include "services/common/ServiceScheduler.hpp"

#include <atomic>
#include <memory>
#include <string>

namespace Corvane::Services {

class EngineAnalyticsService {
  public:
    static constexpr const char* kFileName = "analytics_engine.jsonl";
    enum class Result { Ok, NotInitialized, Refused };

    /// Starts at once when `enabled`.
    EngineAnalyticsService(bool enabled, AnalyticsServiceSettings::Service settings,
                           std::filesystem::path file, std::shared_ptr<ServiceScheduler> scheduler);

    engine::Event<> onReady;
    bool IsEnabled() const { return enabled_; }
    bool IsReady() const { return ready_; }
    Result CustomEvent(const std::string& name);
    Result CustomEvent(const std::string& name, const EventParameters& parameters);

    const std::filesystem::path& Path() const { return log_.Path(); }

  private:
    Result Record(const std::string& name, const EventParameters* parameters);

    const bool enabled_;
    const AnalyticsServiceSettings::Service settings_;
    std::shared_ptr<ServiceScheduler> scheduler_;
    EventLogFile log_;
    std::atomic<bool> ready_{false};
};

}  // namespace Corvane::Services
