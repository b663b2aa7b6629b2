/*
 * Checks a JSON text against a list of per-key rules and collects every fault it finds rather than
 * stopping at the first bad value. CheckSettings parses the text, looks up a rule for each key and
 * asks Expectation what is wrong with the value, where an empty answer means nothing is. The
 * result is all or nothing.
 */
#include "services/remote_settings/RemoteSettingsSchema.hpp"

#include <fmt/format.h>

#include <cmath>

namespace Corvane::Services {

namespace {
using nlohmann::json;

std::string Shown(const json& value) {
    std::string text = value.dump();
    // 57 characters and three dots make 60, so a long value cannot flood the log.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

// Empty when `value` satisfies `rule`, else what it must be.
std::string Expectation(const RemoteSettingRule& rule, const json& value) {
    using Type = RemoteSettingRule::Type;
    // Both ends of a range are allowed. The whole-number case goes by how the value was written: 5
    // passes, but 5.0 is parsed as a floating-point number and is refused.
    switch (rule.type) {
        case Type::Integer:
            if (value.is_number_integer() && value.get<double>() >= rule.min &&
                value.get<double>() <= rule.max)
                return {};
            return fmt::format("must be a whole number from {} to {}", rule.min, rule.max);
        case Type::Number:
            if (value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= rule.min &&
                value.get<double>() <= rule.max)
                return {};
            return fmt::format("must be a number from {} to {}", rule.min, rule.max);
        case Type::Boolean:
            return value.is_boolean() ? std::string() : std::string("must be true or false");
        case Type::Text:
            return value.is_string() ? std::string() : std::string("must be a text");
    }
    return "has an unknown type";
}
}  // namespace

SettingsCheck CheckSettings(const std::string& text, const std::string& source,
                            const RemoteSettingsSchema& schema) {
    SettingsCheck check;
    // The last argument turns exceptions off; bad JSON gives a discarded value instead.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        check.errors.push_back(source + ": not valid JSON");
        return check;
    }
    if (!doc.is_object()) {
        check.errors.push_back(source + ": must be a JSON object of settings");
        return check;
    }
    for (const auto& [key, value] : doc.items()) {
        const RemoteSettingRule* rule = nullptr;
        // The loop does not stop at a match, so the last rule wins if a key is listed twice.
        for (const auto& r : schema)
            if (r.key == key) rule = &r;
        if (rule == nullptr) {
            check.unknownKeys.push_back(key);
            continue;
        }
        const std::string why = Expectation(*rule, value);
        if (why.empty())
            check.values[key] = value;
        else
            check.errors.push_back(fmt::format("{}: /{}: {} (it is {})", source, key, why, Shown(value)));
    }
    // One bad value drops the good ones too, so a caller cannot apply half a document. Unknown
    // keys add no error and do not cause this.
    if (!check.errors.empty()) check.values = json::object();
    return check;
}

}  // namespace Corvane::Services
