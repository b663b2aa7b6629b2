/*
 * Converts a caller's parameter list into the services' form once, during construction, which lets
 * every member be const.
 */
#include "analytics/AnalyticsEventData.hpp"

namespace Corvane::Analytics {

namespace {
std::optional<Services::EventParameters> Validate(const std::optional<AnalyticsParameters>& data) {
    // Absent and empty stay distinct: a list whose entries all lack a value gives an empty set,
    // not nullopt.
    if (!data) return std::nullopt;
    Services::EventParameters out;
    out.reserve(data->size());
    for (const auto& [parameter, value] : *data) {
        if (!value) continue;
        AnalyticsValue v = *value;
        if (const auto* d = std::get_if<double>(&v)) v = static_cast<float>(*d);
        out.emplace_back(std::string(engine::EnumName(parameter)), std::move(v));
    }
    return out;
}
}  // namespace

AnalyticsEventData::AnalyticsEventData(EAnalyticsEvent event, const std::optional<AnalyticsParameters>& data)
    : Event(event), EventName(engine::EnumName(event)), Data(Validate(data)) {}

}  // namespace Corvane::Analytics
