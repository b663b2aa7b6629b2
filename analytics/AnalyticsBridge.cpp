/*
 * Sends an analytics event to the listeners, or queues it while there are none.
 */
#include "analytics/AnalyticsBridge.hpp"

#include "engine/log/Log.hpp"

namespace Corvane::Analytics {

// This game has no editor mode: every run is a device run, so events always go out.
void AnalyticsBridge::SendEvent(EAnalyticsEvent event, const std::optional<AnalyticsParameters>& data) {
    // NONE is dropped before the queue check, so it is never cached.
    if (event == EAnalyticsEvent::NONE) {
        engine::log::Error("AnalyticsBridge", "SendEvent", "{}", "EAnalyticsEvent.NONE");
        return;
    }
    AnalyticsEventData eventData(event, data);
    if (onEvent.Empty()) {
        engine::log::Warning("AnalyticsBridge", "CacheEvent", "event = {}", eventData.EventName);
        _cachedEvents.push_back(std::move(eventData));
        return;
    }
    // Adding a listener does not flush the queue by itself; the next valid SendEvent does.
    while (!_cachedEvents.empty()) {
        // Taken out of the queue before it is sent, so a listener that calls SendEvent again
        // cannot send the same cached event twice.
        const AnalyticsEventData cached = std::move(_cachedEvents.front());
        _cachedEvents.pop_front();
        Send(cached);
    }
    Send(eventData);
}

void AnalyticsBridge::Send(const AnalyticsEventData& eventData) {
    engine::log::Info("AnalyticsBridge", "SendEvent", "event = {}", eventData.EventName);
    onEvent.Raise(eventData);
}

}  // namespace Corvane::Analytics
