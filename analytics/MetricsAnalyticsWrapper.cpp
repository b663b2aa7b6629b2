/*
 * Reports events to the metrics service and follows certain event names with an extra action.
 * Start-up subscribes to the activation first and starts the service last. From then on SendEvent
 * reports each event and looks its name up in a fixed table of actions.
 */
#include "analytics/MetricsAnalyticsWrapper.hpp"

#include "engine/log/Log.hpp"

#include <exception>

namespace Corvane::Analytics {

const std::map<std::string, MetricsAnalyticsWrapper::CustomAction>& MetricsAnalyticsWrapper::CustomActions() {
    static const std::map<std::string, CustomAction> actions{
        {"level_start", [](Services::MetricsSdk& sdk, const std::string&,
                           const Services::EventParameters*) { sdk.SendEventsBuffer(); }},
        {"level_complete", [](Services::MetricsSdk& sdk, const std::string&,
                              const Services::EventParameters*) { sdk.SendEventsBuffer(); }},
    };
    // The table is built on the first call and shared by every later one; names match exactly.
    return actions;
}

void MetricsAnalyticsWrapper::Initialize() {
    if (sdk_ == nullptr) return;
    sdk_->onActivation.Resubscribe<&MetricsAnalyticsWrapper::OnActivation>(this);
    if (sdk_->ActivationConfig()) OnInitialized();
    // A repeated Initialize renews the subscription but does not call Start again.
    if (!started_) {
        started_ = true;
        sdk_->Start();
    }
}

bool MetricsAnalyticsWrapper::SendEvent(const AnalyticsEventData& eventData) {
    if (sdk_ == nullptr) return false;
    const Services::EventParameters* parameters = eventData.Data ? &*eventData.Data : nullptr;
    try {
        if (parameters != nullptr)
            sdk_->ReportEvent(eventData.EventName, *parameters);
        else
            sdk_->ReportEvent(eventData.EventName);
    } catch (const std::exception& e) {
        engine::log::Error(Name(), "SendEvent", "exception: {}", e.what());
        return false;
    }
    // Looked up after the report, so the buffer is sent with this event already handed over; a
    // report that threw has returned by now.
    const auto& actions = CustomActions();
    if (const auto it = actions.find(eventData.EventName); it != actions.end())
        it->second(*sdk_, eventData.EventName, parameters);
    return true;
}

}  // namespace Corvane::Analytics
