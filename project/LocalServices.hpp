#pragma once
// The local stand-ins for the vendor services, made once per run from the data folder's
// services.json and the --service options, and bound app-wide for the adapters to find.
//
// In a window the services call back on threads of their own after wall-clock delays, as real
// ones do. In a headless run (or with services.threads=false) they run on frames instead: their
// delays count the frames' real length and their callbacks come at the start of a frame, so a
// headless run's outcome depends only on its inputs.

#include "engine/di/Installer.hpp"
#include "engine/platform/AppOptions.hpp"
#include "services/ads/AdMediationNetwork.hpp"
#include "services/analytics/AttributionSdk.hpp"
#include "services/analytics/EngineAnalyticsService.hpp"
#include "services/analytics/MetricsSdk.hpp"
#include "services/analytics/SocialSdk.hpp"
#include "services/common/ServiceScheduler.hpp"
#include "services/common/ServiceSettings.hpp"
#include "services/log_console/LogConsole.hpp"
#include "services/remote_settings/RemoteSettingsService.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace Corvane::Project {

class LocalServices {
  public:
    /// Reads the settings (problems are logged naming the file or option and the setting) and makes
    /// every service; nothing starts yet.
    LocalServices(const std::filesystem::path& dataDir, const engine::AppOptions& options);
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    /// Hooks the services into `world`: the frame driver, the ads' on-screen view, the debug windows.
    void Attach(engine::World& world);
    /// Stops the services' threads and drops their pending work; before the world goes.
    void Shutdown();

    bool IsThreaded() const { return threaded_; }
    /// The SDK key from the settings; never logged.
    const std::string& AdsSdkKey() const { return adsSdkKey_; }

    std::shared_ptr<Services::AdMediationNetwork> network;
    std::shared_ptr<Services::RemoteSettingsService> remoteSettings;
    std::shared_ptr<Services::MetricsSdk> metrics;
    std::shared_ptr<Services::AttributionSdk> attribution;
    std::shared_ptr<Services::SocialSdk> social;
    std::shared_ptr<Services::EngineAnalyticsService> engineAnalytics;
    std::shared_ptr<Services::LogConsole> logConsole;

  private:
    std::shared_ptr<Services::ServiceScheduler> MakeScheduler(const char* name, int threads);

    bool threaded_ = false;
    std::string adsSdkKey_;
    std::vector<std::shared_ptr<Services::ServiceScheduler>> schedulers_;
};

/// App-wide, first of the service installers: binds the local services.
class LocalServicesInstaller : public engine::di::Installer {
  public:
    explicit LocalServicesInstaller(LocalServices& services) : services_(services) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    LocalServices& services_;
};

}  // namespace Corvane::Project
