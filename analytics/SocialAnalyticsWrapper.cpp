/*
 * Passes events to the social service's app-event log, becoming ready through the social
 * controller rather than through the service that receives the events.
 */
#include "analytics/SocialAnalyticsWrapper.hpp"

#include "engine/log/Log.hpp"

#include <exception>

namespace Corvane::Analytics {

void SocialAnalyticsWrapper::Initialize(Social::SocialController& socialController) {
    if (socialController.IsInitialized()) {
        OnInitialized();
        return;
    }
    socialController.onInitialize.Resubscribe<&SocialAnalyticsWrapper::OnSocialInitialized>(this);
}

bool SocialAnalyticsWrapper::SendEvent(const AnalyticsEventData& eventData) {
    if (sdk_ == nullptr) return false;
    try {
        // The parameters go as a pointer into the event itself, null when it carries none.
        sdk_->LogAppEvent(eventData.EventName, std::nullopt, eventData.Data ? &*eventData.Data : nullptr);
    } catch (const std::exception& e) {
        engine::log::Error(Name(), "SendEvent", "exception: {}", e.what());
        return false;
    }
    return true;
}

}  // namespace Corvane::Analytics
