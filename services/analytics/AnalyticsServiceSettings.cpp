/*
 * Fills the analytics settings from one section, reading the keys that the four services have in
 * common through a helper and the remaining two directly.
 */
#include "services/analytics/AnalyticsServiceSettings.hpp"

namespace Corvane::Services {

namespace {
void ReadService(const ServiceSettings& settings, const std::string& name,
                 AnalyticsServiceSettings::Service& out) {
    const char* k = AnalyticsServiceSettings::kSection;
    // The key is the service's name plus a suffix, so "metrics" reads metrics_ready_delay. The
    // value already in out is the fallback, which keeps each service's own default, 3.0 seconds
    // here.
    out.readyDelay = settings.Number(k, name + "_ready_delay", out.readyDelay, 0.0, 600.0);
    out.failEvents = settings.Texts(k, name + "_fail_events", out.failEvents);
}
}  // namespace

AnalyticsServiceSettings AnalyticsServiceSettings::Read(const ServiceSettings& settings) {
    AnalyticsServiceSettings s;
    ReadService(settings, "metrics", s.metrics);
    ReadService(settings, "attribution", s.attribution);
    ReadService(settings, "social", s.social);
    ReadService(settings, "engine", s.engine);
    s.engineEnabled = settings.Flag(kSection, "engine_enabled", s.engineEnabled);
    s.metricsBuffer = settings.Integer(kSection, "metrics_buffer", s.metricsBuffer, 1, 10000);
    return s;
}

}  // namespace Corvane::Services
