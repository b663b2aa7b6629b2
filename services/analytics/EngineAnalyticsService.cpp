/*
 * Simulates an analytics service that is started by its constructor and becomes ready after a
 * delay. Both CustomEvent overloads go through Record, which refuses, reports not ready, or writes
 * the event to the log.
 */
#include "services/analytics/EngineAnalyticsService.hpp"

#include <algorithm>

namespace Corvane::Services {

EngineAnalyticsService::EngineAnalyticsService(bool enabled, AnalyticsServiceSettings::Service settings,
                                               std::filesystem::path file,
                                               std::shared_ptr<ServiceScheduler> scheduler)
    : enabled_(enabled),
      settings_(std::move(settings)),
      scheduler_(std::move(scheduler)),
      log_(std::move(file), "index") {
    // A disabled service posts nothing, so ready_ stays false and its events end in NotInitialized
    // unless their name is refused.
    if (!enabled_) return;
    scheduler_->Post(settings_.readyDelay, [this] {
        // Set before onReady is raised, so a handler can record events straight away.
        ready_ = true;
        onReady.Raise();
    });
}

EngineAnalyticsService::Result EngineAnalyticsService::CustomEvent(const std::string& name) {
    return Record(name, nullptr);
}

EngineAnalyticsService::Result EngineAnalyticsService::CustomEvent(const std::string& name,
                                                                   const EventParameters& parameters) {
    return Record(name, &parameters);
}

EngineAnalyticsService::Result EngineAnalyticsService::Record(const std::string& name,
                                                              const EventParameters* parameters) {
    // A refused name throws whether or not the service is ready, while being early is only a
    // return value.
    if (std::find(settings_.failEvents.begin(), settings_.failEvents.end(), name) !=
        settings_.failEvents.end())
        throw ServiceError("the engine analytics service refuses '" + name + "'");
    if (!ready_) return Result::NotInitialized;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["custom_event"] = name;
    // A null pointer means the overload without parameters was used, and the key is left out.
    if (parameters != nullptr) line["event_data"] = ToJson(*parameters);
    log_.Write(std::move(line));
    return Result::Ok;
}

}  // namespace Corvane::Services
