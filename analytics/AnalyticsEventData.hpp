#pragma once
// One event ready for the analytics services: its kind, its wire name and its parameters (absent
// when it was sent without any; entries without a value are left out). Immutable once made.

#include "analytics/EAnalyticsEvent.hpp"
#include "analytics/EAnalyticsParameter.hpp"
#include "services/analytics/EventParameters.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Analytics {

using AnalyticsValue = Services::ParameterValue;
/// What callers send: parameters in order, each with a value or none.
using AnalyticsParameters = std::vector<std::pair<EAnalyticsParameter, std::optional<AnalyticsValue>>>;

class AnalyticsEventData {
  public:
    /// Names each parameter by its member name; a double becomes a float.
    AnalyticsEventData(EAnalyticsEvent event, const std::optional<AnalyticsParameters>& data);

    const EAnalyticsEvent Event;
    const std::string EventName;
    const std::optional<Services::EventParameters> Data;
};

}  // namespace Corvane::Analytics
