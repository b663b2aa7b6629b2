/*
 * Holds settings in one flat map keyed "section.key" and hands them out through typed readers.
 * Load fills the map from the file and then from the overrides, so an override replaces a file
 * value of the same name. Each typed reader looks its entry up through Find, which also notes the
 * name as asked for. A value of the wrong type or range goes through Refuse, except in Secret.
 * ReportUnread compares the map with the noted names, so it belongs after the last read.
 */
#include "services/common/ServiceSettings.hpp"

#include "engine/log/Log.hpp"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace Corvane::Services {

namespace {
using nlohmann::json;

// The value's text for a log line, cut short so a huge value cannot flood the log.
std::string Shown(const json& value) {
    std::string text = value.dump();
    // 57 bytes and three dots keep the result at 60 at most.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

template <class T>
std::string ShownDefault(const T& fallback) {
    // Turned into JSON first so the default prints in the same form as the refused value, texts in
    // quotes.
    return Shown(json(fallback));
}
}  // namespace

std::string ServiceSettings::Key(std::string_view section, std::string_view key) {
    std::string out(section);
    out += '.';
    out += key;
    return out;
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file,
                                      const std::vector<std::string>& overrides) {
    ServiceSettings settings;
    const std::string fileName = file.string();
    std::error_code ec;
    // With ec, a failed check counts as a missing file instead of throwing.
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The false turns exceptions off; bad JSON, or an empty text, comes back as a discarded
        // value.
        const json doc = json::parse(text.str(), nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            engine::log::Warning("ServiceSettings", "Load",
                                 "{}: not a JSON object; every service keeps its defaults", fileName);
        } else {
            for (const auto& [section, keys] : doc.items()) {
                if (!keys.is_object()) {
                    engine::log::Warning("ServiceSettings", "Load",
                                         "{}: /{} must be an object of settings; ignored", fileName, section);
                    continue;
                }
                for (const auto& [key, value] : keys.items()) settings.Set(section, key, value, fileName);
            }
        }
    }
    for (const std::string& item : overrides) {
        // Values are never part of the origin: one of them may be a key.
        const std::string origin = "--service";
        const auto eq = item.find('=');
        const auto dot = item.find('.');
        // The dot must lie before the first '=' with a name on both sides: ads.fill_rate=0.5
        // passes, while ads=0.5 is refused, its first dot (index 4) coming after the '=' (index
        // 3).
        if (eq == std::string::npos || dot == std::string::npos || dot == 0 || dot + 1 >= eq) {
            engine::log::Warning("ServiceSettings", "Load",
                                 "--service {}: expected section.key=value; ignored", item.substr(0, eq));
            continue;
        }
        const std::string text = item.substr(eq + 1);
        // 0.5 becomes a number and true a flag, so a text setting made of digits needs JSON
        // quotes, or Text refuses it.
        json value = json::parse(text, nullptr, false);
        if (value.is_discarded()) value = text;  // plain text needs no quotes on the command line
        settings.Set(item.substr(0, dot), item.substr(dot + 1, eq - dot - 1), std::move(value), origin);
    }
    return settings;
}

void ServiceSettings::Set(std::string_view section, std::string_view key, nlohmann::json value,
                          std::string origin) {
    // Value and origin are replaced together, so a warning names the source of the value in force.
    values_[Key(section, key)] = Entry{std::move(value), std::move(origin)};
}

const ServiceSettings::Entry* ServiceSettings::Find(std::string_view section, std::string_view key) const {
    const std::string name = Key(section, key);
    // Noted even when the setting is absent; read_ is mutable so the const readers can do this.
    read_.insert(name);
    const auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

// Does not note the name, so a setting that is merely tested here still counts as unread.
bool ServiceSettings::Has(std::string_view section, std::string_view key) const {
    return values_.find(Key(section, key)) != values_.end();
}

// Shared ending for readers that find a value they cannot take: logs it with its origin and gives
// back the fallback as it is, with no range check.
template <class T>
T ServiceSettings::Refuse(const Entry& entry, std::string_view section, std::string_view key,
                          std::string_view expected, T fallback) const {
    engine::log::Warning("ServiceSettings", "Read", "{}: {} must be {} (it is {}); using {}", entry.origin,
                         Key(section, key), expected, Shown(entry.value), ShownDefault(fallback));
    return fallback;
}

double ServiceSettings::Number(std::string_view section, std::string_view key, double fallback, double min,
                               double max) const {
    const Entry* entry = Find(section, key);
    if (entry == nullptr) return fallback;
    if (entry->value.is_number()) {
        const double v = entry->value.get<double>();
        // Both ends are allowed, and whole numbers pass too, so 1 is accepted for a range of 0 to
        // 1.
        if (std::isfinite(v) && v >= min && v <= max) return v;
    }
    return Refuse(*entry, section, key, fmt::format("a number from {} to {}", min, max), fallback);
}

int ServiceSettings::Integer(std::string_view section, std::string_view key, int fallback, int min,
                             int max) const {
    const Entry* entry = Find(section, key);
    if (entry == nullptr) return fallback;
    // A number written 3.0 is held as floating point and is refused here.
    if (entry->value.is_number_integer()) {
        // Compared as 64 bits before narrowing: 5000000000 does not fit a 32-bit int, and it fails
        // against max instead of being cut down.
        const auto v = entry->value.get<std::int64_t>();
        if (v >= min && v <= max) return static_cast<int>(v);
    }
    return Refuse(*entry, section, key, fmt::format("a whole number from {} to {}", min, max), fallback);
}

bool ServiceSettings::Flag(std::string_view section, std::string_view key, bool fallback) const {
    const Entry* entry = Find(section, key);
    if (entry == nullptr) return fallback;
    if (entry->value.is_boolean()) return entry->value.get<bool>();
    return Refuse(*entry, section, key, "true or false", fallback);
}

std::string ServiceSettings::Text(std::string_view section, std::string_view key,
                                  std::string_view fallback) const {
    const Entry* entry = Find(section, key);
    if (entry == nullptr) return std::string(fallback);
    if (entry->value.is_string()) return entry->value.get<std::string>();
    return Refuse(*entry, section, key, "a text", std::string(fallback));
}

// A missing secret and one of the wrong type both give an empty text. Refuse is avoided because it
// logs the value.
std::string ServiceSettings::Secret(std::string_view section, std::string_view key) const {
    const Entry* entry = Find(section, key);
    if (entry == nullptr) return {};
    if (entry->value.is_string()) return entry->value.get<std::string>();
    engine::log::Warning("ServiceSettings", "Read",
                         "{}: {} must be a text (its value is not shown); it is left unset", entry->origin,
                         Key(section, key));
    return {};
}

std::vector<int> ServiceSettings::Integers(std::string_view section, std::string_view key,
                                           std::vector<int> fallback, int min, int max) const {
    const Entry* entry = Find(section, key);
    if (entry == nullptr) return fallback;
    std::vector<int> out;
    bool ok = entry->value.is_array() && !entry->value.empty();
    if (ok) {
        for (const json& item : entry->value) {
            if (!item.is_number_integer() || item.get<std::int64_t>() < min ||
                item.get<std::int64_t>() > max) {
                // One bad item refuses the whole array; the items gathered so far are dropped for
                // the fallback.
                ok = false;
                break;
            }
            out.push_back(item.get<int>());
        }
    }
    if (ok) return out;
    return Refuse(*entry, section, key,
                  fmt::format("a non-empty array of whole numbers from {} to {}", min, max),
                  std::move(fallback));
}

std::vector<std::string> ServiceSettings::Texts(std::string_view section, std::string_view key,
                                                std::vector<std::string> fallback) const {
    const Entry* entry = Find(section, key);
    if (entry == nullptr) return fallback;
    std::vector<std::string> out;
    // An empty array passes and is returned empty, in place of the fallback.
    bool ok = entry->value.is_array();
    if (ok) {
        for (const json& item : entry->value) {
            if (!item.is_string()) {
                ok = false;
                break;
            }
            out.push_back(item.get<std::string>());
        }
    }
    if (ok) return out;
    return Refuse(*entry, section, key, "an array of texts", std::move(fallback));
}

void ServiceSettings::ReportUnread() const {
    // The map is sorted, so the warnings come in order of name.
    for (const auto& [name, entry] : values_)
        if (read_.find(name) == read_.end())
            engine::log::Warning("ServiceSettings", "ReportUnread",
                                 "{}: {} is not a setting of any service; ignored", entry.origin, name);
}

}  // namespace Corvane::Services
