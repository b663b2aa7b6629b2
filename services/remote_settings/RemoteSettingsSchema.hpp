#pragma once
// What the app accepts from the remote settings: per key, a type and a range. A document is taken
// only when every key it holds that the schema knows is of the right type and in range.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Corvane::Services {

struct RemoteSettingRule {
    enum class Type { Integer, Number, Boolean, Text };
    std::string key;
    Type type = Type::Integer;
    double min = 0.0;  ///< numbers only
    double max = 0.0;
};

using RemoteSettingsSchema = std::vector<RemoteSettingRule>;

struct SettingsCheck {
    nlohmann::json values = nlohmann::json::object();  ///< the known keys, when accepted
    std::vector<std::string> errors;                   ///< "<source>: /key: why", one per fault
    std::vector<std::string> unknownKeys;              ///< keys the schema does not know (left out)
    bool Accepted() const { return errors.empty(); }
};

/// Parses `text` (from `source`, a file name or an address) and checks it against `schema`.
SettingsCheck CheckSettings(const std::string& text, const std::string& source,
                            const RemoteSettingsSchema& schema);

}  // namespace Corvane::Services
