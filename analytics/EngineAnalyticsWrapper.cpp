/*
 * Forwards events to the engine's analytics service and turns an exception from it into a logged
 * false, with readiness taken from the service's signal or from its state at start-up.
 */
#include "analytics/EngineAnalyticsWrapper.hpp"

#include "engine/log/Log.hpp"

#include <exception>

namespace Corvane::Analytics {

void EngineAnalyticsWrapper::Initialize() {
    if (service_ == nullptr || !service_->IsEnabled()) return;
    // The service starts with the app and may still be getting ready.
    service_->onReady.Resubscribe<&EngineAnalyticsWrapper::OnReady>(this);
    // Checked after subscribing, so a service that became ready before this call, its signal
    // already past, still starts the sending.
    if (service_->IsReady()) OnInitialized();
}

bool EngineAnalyticsWrapper::SendEvent(const AnalyticsEventData& eventData) {
    if (service_ == nullptr) return false;
    try {
        if (eventData.Data)
            service_->CustomEvent(eventData.EventName, *eventData.Data);
        else
            service_->CustomEvent(eventData.EventName);
    } catch (const std::exception& e) {
        engine::log::Error(Name(), "SendEvent", "exception: {}", e.what());
        return false;
    }
    return true;
}

}  // namespace Corvane::Analytics
