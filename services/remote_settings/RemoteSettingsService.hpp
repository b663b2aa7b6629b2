#pragma once
// The local remote-settings service. A fetch reads the settings document from a JSON file or, for
// testers, from a loopback HTTP address, checks it against the app's schema and, when it passes,
// makes it the current settings and keeps it in the data folder for the next runs. A fetch that
// fails (no document, unreadable, wrong types, out of range) changes nothing: the values kept from
// an earlier run stay, or there are none and every reader gets its own default. Either way the
// completion tells where the values come from, and the reason is logged naming the source and key.
//
// Fetches run on the service's scheduler and complete there; reads may come from any thread.

#include "engine/core/Event.hpp"
#include "services/common/ServiceScheduler.hpp"
#include "services/common/ServiceSettings.hpp"
#include "services/remote_settings/RemoteSettingsSchema.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Corvane::Services {

/// Where the values of a completed fetch come from.
enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
};

class RemoteSettingsService {
  public:
    static constexpr const char* kSection = "remote_settings";
    static constexpr const char* kDocumentName = "remote_settings.json";
    static constexpr const char* kCacheName = "remote_settings.cache.json";

    struct Options {
        std::filesystem::path file;       ///< the settings document, when no url is given
        std::string url;                  ///< a loopback http address; wins over the file when set
        std::filesystem::path cacheFile;  ///< the values of the last good fetch
        double fetchDelay = 0.3;          ///< [s] before a fetch starts
        double timeout = 2.0;             ///< [s] for the http exchange
        /// The "remote_settings" settings: file (relative to the data folder), url (must be
        /// loopback; any other address is refused here), fetch_delay.
        static Options Read(const ServiceSettings& settings, const std::filesystem::path& dataDir);
    };

    /// Loads the values kept by an earlier run (checked against `schema`; a bad cache is reported
    /// and ignored).
    RemoteSettingsService(Options options, RemoteSettingsSchema schema,
                          std::shared_ptr<ServiceScheduler> scheduler);
    RemoteSettingsService(const RemoteSettingsService&) = delete;
    RemoteSettingsService& operator=(const RemoteSettingsService&) = delete;

    /// Raised once per fetch, on the scheduler's thread.
    engine::Event<const ConfigResponse&> onFetchCompleted;

    void SetCustomUserId(std::string userId);
    void SetEnvironmentId(std::string environmentId);
    /// Starts a fetch; the attributes are recorded with it (nothing reads them locally).
    void FetchConfigs(const std::map<std::string, std::string>& userAttributes,
                      const std::map<std::string, std::string>& appAttributes);

    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const;
    bool GetBool(const std::string& key, bool defaultValue) const;
    /// The value's JSON text, or the default when the key is not held.
    std::string GetJson(const std::string& key, const std::string& defaultValue) const;

    const Options& GetOptions() const { return options_; }
    std::string EnvironmentId() const;

  private:
    void RunFetch();
    /// The document's text and its source name, or false with the reason logged.
    bool ReadDocument(std::string& text, std::string& source) const;
    bool LoadCache();
    void WriteCache(const nlohmann::json& values) const;
    template <class T, class Check>
    T Read(const std::string& key, T defaultValue, Check isType) const;

    const Options options_;
    const RemoteSettingsSchema schema_;
    std::shared_ptr<ServiceScheduler> scheduler_;
    mutable std::mutex mutex_;
    nlohmann::json values_ = nlohmann::json::object();
    bool hasCache_ = false;
    std::string userId_;
    std::string environmentId_;
};

}  // namespace Corvane::Services
