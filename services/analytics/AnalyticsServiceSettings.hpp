#pragma once
// How the four local analytics services behave, from the "analytics" section of the services
// settings: how long each takes to become ready, whether the engine's service runs, which events a
// service refuses (to try failure handling), and how many events the metrics service buffers.

#include "services/common/ServiceSettings.hpp"

#include <string>
#include <vector>

namespace Corvane::Services {

struct AnalyticsServiceSettings {
    static constexpr const char* kSection = "analytics";

    struct Service {
        double readyDelay = 0.0;              ///< [s] from start to ready
        std::vector<std::string> failEvents;  ///< event names it refuses with an error
    };
    Service metrics{3.0, {}};
    Service attribution{2.0, {}};
    Service social{2.5, {}};
    Service engine{0.5, {}};
    bool engineEnabled = true;  ///< the engine's analytics service runs at all
    int metricsBuffer = 20;     ///< events the metrics service holds before it sends them

    /// Keys: metrics_ready_delay, metrics_fail_events, attribution_..., social_..., engine_...,
    /// engine_enabled, metrics_buffer.
    static AnalyticsServiceSettings Read(const ServiceSettings& settings);
};

}  // namespace Corvane::Services
