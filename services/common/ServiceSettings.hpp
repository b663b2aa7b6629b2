#pragma once
// The settings of the local service stand-ins: the data folder's services.json (an object of
// sections, each an object of settings, as {"ads": {"fill_rate": 0.8}}) with command-line
// overrides "section.key=value" on top. Every read states its type and range; a missing setting
// gives the reader's default, and a bad one gives it too, with a warning that names the file (or
// the option) and the setting. Unknown settings are reported once everything was read.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Services {

class ServiceSettings {
  public:
    static constexpr const char* kFileName = "services.json";

    ServiceSettings() = default;
    /// Reads `file` when it exists, then applies `overrides` ("ads.fill_rate=0.5"; the value is read
    /// as JSON when it is JSON, else as text). A file that is not a JSON object of objects is
    /// reported and ignored as a whole; a bad override is reported and skipped.
    static ServiceSettings Load(const std::filesystem::path& file, const std::vector<std::string>& overrides);

    /// Sets one value as if it came from `origin` (tests, defaults chosen at run time).
    void Set(std::string_view section, std::string_view key, nlohmann::json value,
             std::string origin = "code");

    bool Has(std::string_view section, std::string_view key) const;
    /// A finite number in [min, max].
    double Number(std::string_view section, std::string_view key, double fallback, double min,
                  double max) const;
    /// A whole number in [min, max].
    int Integer(std::string_view section, std::string_view key, int fallback, int min, int max) const;
    bool Flag(std::string_view section, std::string_view key, bool fallback) const;
    std::string Text(std::string_view section, std::string_view key, std::string_view fallback) const;
    /// A secret text (a key): like Text, but its value never reaches a log line.
    std::string Secret(std::string_view section, std::string_view key) const;
    /// An array of whole numbers, each in [min, max]; an empty array is refused.
    std::vector<int> Integers(std::string_view section, std::string_view key, std::vector<int> fallback,
                              int min, int max) const;
    /// An array of texts (may be empty).
    std::vector<std::string> Texts(std::string_view section, std::string_view key,
                                   std::vector<std::string> fallback) const;

    /// Logs a warning for every setting no reader asked for (a misspelt key, a retired setting).
    void ReportUnread() const;

  private:
    struct Entry {
        nlohmann::json value;
        std::string origin;  // the file or the option it came from
    };
    const Entry* Find(std::string_view section, std::string_view key) const;
    static std::string Key(std::string_view section, std::string_view key);
    template <class T>
    T Refuse(const Entry& entry, std::string_view section, std::string_view key, std::string_view expected,
             T fallback) const;

    std::map<std::string, Entry, std::less<>> values_;
    mutable std::set<std::string, std::less<>> read_;
};

}  // namespace Corvane::Services
