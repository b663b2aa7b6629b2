#pragma once
// Fetches the app's remote settings once per start and offers typed reads by key; the ads show
// conditions read the ad cadence here on every check. The service keeps the last fetched values
// across runs; this controller stores nothing. The fetch completes on the service's thread and is
// applied on the main thread.

#include "engine/core/Event.hpp"
#include "engine/core/LifeGuard.hpp"
#include "engine/di/Inject.hpp"
#include "services/remote_settings/RemoteSettingsService.hpp"
#include "tools/ContainerSingleton.hpp"
#include "tools/ERemoteConfigKey.hpp"

#include <cstdint>
#include <string>

namespace Corvane::Tools {

class RemoteConfigController : public ContainerSingleton<RemoteConfigController> {
  public:
    using Injects = engine::di::Inject<Services::RemoteSettingsService>;

    struct UserAttributes {};
    struct AppAttributes {
        std::string app_version;  ///< sent unset
    };

    static constexpr const char* ReleaseEnvironment = "4f0c2a9e-6b1d-4e57-9a3c-8d2e71b5c640";
    static constexpr const char* DevEnvironment = "b83e5d17-0a94-4c2f-b6e1-3f9d0c8a2e75";

    /// Raised on the main thread once the fetch completed; true when fresh values arrived.
    engine::Event<bool> onInitialized;

    /// The types and ranges the app accepts for each key.
    static Services::RemoteSettingsSchema Schema();

    /// Injection.
    void Initialize(Services::RemoteSettingsService& service) { service_ = &service; }
    /// Start-up: registers the instance and starts the fetch.
    void Initialize() override;

    bool IsInitialize() const { return isInitialize_; }
    bool IsLoaded() const { return isLoaded_; }

    static std::string GetKey(ERemoteConfigKey key) { return std::string(engine::EnumName(key)); }
    std::string GetString(ERemoteConfigKey key, const std::string& defaultValue) const;
    std::int32_t GetInt(ERemoteConfigKey key, std::int32_t defaultValue) const;
    float GetFloat(ERemoteConfigKey key, float defaultValue) const;
    std::int64_t GetLong(ERemoteConfigKey key, std::int64_t defaultValue) const;
    bool GetBool(ERemoteConfigKey key, bool defaultValue) const;
    std::string GetJson(ERemoteConfigKey key, const std::string& defaultValue) const;

    /// Applies a completed fetch (main thread).
    void ApplyRemoteSettings(const Services::ConfigResponse& response);

  private:
    void OnFetchCompleted(const Services::ConfigResponse& response);

    Services::RemoteSettingsService* service_ = nullptr;
    bool isInitialize_ = false;
    bool isLoaded_ = false;
    engine::LifeGuard guard_;  // a fetch applied on the main thread later skips a gone controller
};

}  // namespace Corvane::Tools
