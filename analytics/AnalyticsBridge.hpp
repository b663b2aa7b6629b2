#pragma once
// The fan-out point of analytics: every event sent leaves once to every provider that listens.
// Until a provider listens, events wait in a queue and leave, oldest first, ahead of the next
// event sent once one does. Main thread only.

#include "analytics/AnalyticsEventData.hpp"
#include "engine/core/Event.hpp"

#include <deque>
#include <optional>

namespace Corvane::Analytics {

class AnalyticsBridge {
  public:
    engine::Event<const AnalyticsEventData&> onEvent;

    /// `data` absent: the event goes without parameters (not with an empty set).
    void SendEvent(EAnalyticsEvent event, const std::optional<AnalyticsParameters>& data);

    std::size_t CachedCount() const { return _cachedEvents.size(); }

  private:
    void Send(const AnalyticsEventData& eventData);

    std::deque<AnalyticsEventData> _cachedEvents;
};

}  // namespace Corvane::Analytics
