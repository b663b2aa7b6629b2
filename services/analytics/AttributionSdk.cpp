/*
 * Simulates an attribution service that becomes ready some time after Start and then writes each
 * event to its log as a line of JSON.
 */
#include "services/analytics/AttributionSdk.hpp"

#include "services/analytics/EventParameters.hpp"

#include <algorithm>

namespace Corvane::Services {

AttributionSdk::AttributionSdk(AnalyticsServiceSettings::Service settings, std::filesystem::path file,
                               std::shared_ptr<ServiceScheduler> scheduler)
    : settings_(std::move(settings)), scheduler_(std::move(scheduler)), log_(std::move(file), "sequence") {}

void AttributionSdk::Start() {
    // The exchange lets exactly one caller through, even when several threads call Start together,
    // so onStarted is raised once.
    if (starting_.exchange(true)) return;
    scheduler_->Post(settings_.readyDelay, [this] {
        // Set before the event is raised, so a handler can already send events.
        started_ = true;
        onStarted.Raise();
    });
}

void AttributionSdk::SendEvent(const std::string& name, const TextValues& values) {
    // Refused names are tested first, so they fail with the same error before and after the start.
    if (std::find(settings_.failEvents.begin(), settings_.failEvents.end(), name) !=
        settings_.failEvents.end())
        throw ServiceError("the attribution service refuses '" + name + "'");
    if (!started_) throw ServiceError("the attribution service has not started");
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["event_name"] = name;
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) texts[key] = value;
    line["event_values"] = std::move(texts);
    log_.Write(std::move(line));
}

}  // namespace Corvane::Services
