/*
 * Starts one settings fetch at start-up and carries its result from the service's callback to the
 * main thread through MainThreadDispatcher. ApplyRemoteSettings then records the outcome in two
 * flags and raises onInitialized. The typed getters don't wait for any of this: they ask the
 * service directly and fall back to the caller's default when none was injected.
 */
#include "tools/RemoteConfigController.hpp"

#include "engine/log/Log.hpp"
#include "tools/MainThreadDispatcher.hpp"

namespace Corvane::Tools {

Services::RemoteSettingsSchema RemoteConfigController::Schema() {
    using Rule = Services::RemoteSettingRule;
    // 86400 seconds, the upper bound for both cooldowns.
    constexpr double kDay = 24.0 * 60.0 * 60.0;
    return {
        Rule{GetKey(ERemoteConfigKey::cooldown_interstitial), Rule::Type::Integer, 0.0, kDay},
        Rule{GetKey(ERemoteConfigKey::cooldown_rewarded), Rule::Type::Integer, 0.0, kDay},
        Rule{GetKey(ERemoteConfigKey::start_show_interstitial), Rule::Type::Integer, 0.0, 100000.0},
    };
}

// The service must be injected first; without it the instance is still registered, but no fetch
// starts and IsInitialize() stays false.
void RemoteConfigController::Initialize() {
    ContainerSingleton::Initialize();
    if (service_ == nullptr) return;
    // Subscribed before FetchConfigs so that a quick completion is not missed.
    service_->onFetchCompleted.Resubscribe<&RemoteConfigController::OnFetchCompleted>(this);
    service_->SetCustomUserId({});
    service_->SetEnvironmentId(ReleaseEnvironment);
    const AppAttributes app;
    service_->FetchConfigs({}, {{"app_version", app.app_version}});
}

void RemoteConfigController::OnFetchCompleted(const Services::ConfigResponse& response) {
    // The response is captured by value because the action runs after this callback may have
    // returned. The watch is tested only when the action runs, so a controller destroyed in
    // between is not touched.
    MainThreadDispatcher::Enqueue([this, alive = guard_.Watch(), response] {
        if (alive) ApplyRemoteSettings(response);
    });
}

// Every origin ends in the initialized state, but only Remote marks the settings as loaded. A
// Cached response, for example, leaves IsInitialize() true, IsLoaded() as it was (false on a first
// fetch), and raises onInitialized with false.
void RemoteConfigController::ApplyRemoteSettings(const Services::ConfigResponse& response) {
    switch (response.requestOrigin) {
        case Services::ConfigOrigin::Remote:
            engine::log::Info("RemoteConfigController", "ApplyRemoteSettings", "{}",
                              "New settings loaded this session; update values accordingly.");
            isLoaded_ = true;
            break;
        case Services::ConfigOrigin::Cached:
            engine::log::Warning(
                "RemoteConfigController", "ApplyRemoteSettings", "{}",
                "No settings loaded this session; using cached values from a previous session.");
            break;
        case Services::ConfigOrigin::Default:
            engine::log::Warning("RemoteConfigController", "ApplyRemoteSettings", "{}",
                                 "No settings loaded this session; using default values.");
            break;
    }
    // Set before the event so listeners already see IsInitialize() as true.
    isInitialize_ = true;
    onInitialized.Raise(response.requestOrigin == Services::ConfigOrigin::Remote);
}

std::string RemoteConfigController::GetString(ERemoteConfigKey key, const std::string& defaultValue) const {
    return service_ != nullptr ? service_->GetString(GetKey(key), defaultValue) : defaultValue;
}

// GetInt(cooldown_rewarded, 30) asks the service for "cooldown_rewarded"; with no service it
// returns 30.
std::int32_t RemoteConfigController::GetInt(ERemoteConfigKey key, std::int32_t defaultValue) const {
    return service_ != nullptr ? service_->GetInt(GetKey(key), defaultValue) : defaultValue;
}

float RemoteConfigController::GetFloat(ERemoteConfigKey key, float defaultValue) const {
    return service_ != nullptr ? service_->GetFloat(GetKey(key), defaultValue) : defaultValue;
}

std::int64_t RemoteConfigController::GetLong(ERemoteConfigKey key, std::int64_t defaultValue) const {
    return service_ != nullptr ? service_->GetLong(GetKey(key), defaultValue) : defaultValue;
}

bool RemoteConfigController::GetBool(ERemoteConfigKey key, bool defaultValue) const {
    return service_ != nullptr ? service_->GetBool(GetKey(key), defaultValue) : defaultValue;
}

std::string RemoteConfigController::GetJson(ERemoteConfigKey key, const std::string& defaultValue) const {
    return service_ != nullptr ? service_->GetJson(GetKey(key), defaultValue) : defaultValue;
}

}  // namespace Corvane::Tools
