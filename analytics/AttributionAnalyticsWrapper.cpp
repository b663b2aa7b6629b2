/*
 * Forwards analytics events to the attribution service as text pairs, and marks the provider ready
 * from the service's start report.
 */
#include "analytics/AttributionAnalyticsWrapper.hpp"

#include "engine/log/Log.hpp"

#include <exception>

namespace Corvane::Analytics {

void AttributionAnalyticsWrapper::Initialize() {
    if (sdk_ == nullptr) return;
    // Subscribing precedes Start so that a start reported during that call is heard; OnInitialized
    // ignores a second report.
    sdk_->onStarted.Resubscribe<&AttributionAnalyticsWrapper::OnStarted>(this);
    if (sdk_->IsStarted()) OnInitialized();
    sdk_->Start();
}

Services::AttributionSdk::TextValues AttributionAnalyticsWrapper::ToTextValues(
    const AnalyticsEventData& eventData) {
    Services::AttributionSdk::TextValues values;
    if (!eventData.Data) return values;
    values.reserve(eventData.Data->size());
    for (const auto& [key, value] : *eventData.Data) values.emplace_back(key, Services::ToText(value));
    return values;
}

bool AttributionAnalyticsWrapper::SendEvent(const AnalyticsEventData& eventData) {
    if (sdk_ == nullptr) return false;
    try {
        sdk_->SendEvent(eventData.EventName, ToTextValues(eventData));
    } catch (const std::exception& e) {
        // The base class ignores this result and keeps no copy, so a failed event is not sent
        // again.
        engine::log::Error(Name(), "SendEvent", "exception: {}", e.what());
        return false;
    }
    return true;  // no custom actions for this service
}

}  // namespace Corvane::Analytics
