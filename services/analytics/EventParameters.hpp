#pragma once
// The parameters of one analytics event as the analytics services take them: named values, in the
// order they were added. Values are whole numbers or texts, or any other value a caller supplies.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Corvane::Services {

using ParameterValue = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string>;
using EventParameters = std::vector<std::pair<std::string, ParameterValue>>;

/// What a service raises when it refuses an event.
class ServiceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The value as JSON (numbers stay numbers).
inline nlohmann::ordered_json ToJson(const ParameterValue& value) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

/// The parameters as a JSON object in their order.
inline nlohmann::ordered_json ToJson(const EventParameters& parameters) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) out[key] = ToJson(value);
    return out;
}

/// The value's text form: whole numbers as decimal digits, texts as they are.
inline std::string ToText(const ParameterValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return ToJson(value).dump();
}

}  // namespace Corvane::Services
