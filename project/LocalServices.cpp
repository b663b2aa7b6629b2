/*
 * Builds the ad, analytics, remote settings and log services from one settings object, then ties
 * them to the world and the container. The constructor fixes threaded_ before it makes a
 * scheduler, because MakeScheduler reads it to choose between the threaded and the stepped kind.
 * MakeScheduler also keeps what it makes in schedulers_, the list that Attach gives to the frame
 * driver and Shutdown stops. So construction comes first, then Attach and the binding, and
 * Shutdown last.
 */
#include "project/LocalServices.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/di/Container.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/DebugGuiLayer.hpp"
#include "services/ads/AdNetworkView.hpp"
#include "services/ads/MediationDebugger.hpp"
#include "services/analytics/AnalyticsServiceSettings.hpp"
#include "services/common/ServiceFrameDriver.hpp"
#include "tools/RemoteConfigController.hpp"
#include "tools/cheats/CheatsManager.hpp"

namespace Corvane::Project {

LocalServices::LocalServices(const std::filesystem::path& dataDir, const engine::AppOptions& options) {
    const auto settings = Services::ServiceSettings::Load(dataDir / Services::ServiceSettings::kFileName,
                                                          options.serviceSettings);
    // A value given for services.threads wins over the headless default, so a headless run can
    // still be made threaded.
    threaded_ = settings.Flag("services", "threads", !options.headless);
    // StartsActive() is passed as the fallback, so without the setting the present value is
    // written back unchanged.
    Tools::CheatsManager::SetStartsActive(
        settings.Flag("developer_menu", "active", Tools::CheatsManager::StartsActive()));

    const auto ads = Services::AdNetworkSettings::Read(settings);
    adsSdkKey_ = settings.Secret(Services::AdNetworkSettings::kSection, "sdk_key");
    network = std::make_shared<Services::AdMediationNetwork>(ads, MakeScheduler("ads", ads.threads));

    const auto analytics = Services::AnalyticsServiceSettings::Read(settings);
    // The four analytics services share this scheduler, and with it one thread in threaded mode;
    // ads and remote settings get schedulers of their own.
    const auto analyticsScheduler = MakeScheduler("analytics", 1);
    metrics =
        std::make_shared<Services::MetricsSdk>(analytics.metrics, analytics.metricsBuffer,
                                               dataDir / Services::MetricsSdk::kFileName, analyticsScheduler);
    attribution = std::make_shared<Services::AttributionSdk>(
        analytics.attribution, dataDir / Services::AttributionSdk::kFileName, analyticsScheduler);
    social = std::make_shared<Services::SocialSdk>(analytics.social, dataDir / Services::SocialSdk::kFileName,
                                                   analyticsScheduler);
    engineAnalytics = std::make_shared<Services::EngineAnalyticsService>(
        analytics.engineEnabled, analytics.engine, dataDir / Services::EngineAnalyticsService::kFileName,
        analyticsScheduler);

    remoteSettings = std::make_shared<Services::RemoteSettingsService>(
        Services::RemoteSettingsService::Options::Read(settings, dataDir),
        Tools::RemoteConfigController::Schema(), MakeScheduler("remote_settings", 1));
    logConsole = std::make_shared<Services::LogConsole>();
    // Has to follow the last read, or a setting read later would be reported as unread.
    settings.ReportUnread();
    engine::log::Info("LocalServices", "Create", "the services call back {}",
                      threaded_ ? "on threads of their own" : "on frames");
}

// PilferoApp::Shutdown may have stopped the schedulers already, so stopping one twice has to stay
// harmless.
LocalServices::~LocalServices() {
    Shutdown();
}

// The thread count matters in threaded mode alone; the stepped scheduler takes neither name nor
// count.
std::shared_ptr<Services::ServiceScheduler> LocalServices::MakeScheduler(const char* name, int threads) {
    auto scheduler =
        threaded_ ? Services::MakeThreadedScheduler(name, threads) : Services::MakeSteppedScheduler();
    schedulers_.push_back(scheduler);
    return scheduler;
}

void LocalServices::Attach(engine::World& world) {
    auto& driver = world.AddSystem<Services::ServiceFrameDriver>();
    // A scheduler made after this loop would not be driven, which is why the constructor makes
    // them all before Attach.
    for (const auto& scheduler : schedulers_) driver.Add(scheduler);
    engine::GameObject& viewObject = world.CreateGameObject("AdNetworkView");
    // The view has to survive the step from the loading scene to the game scene, which is loaded
    // in Single mode.
    world.DontDestroyOnLoad(viewObject);
    viewObject.AddComponent<Services::AdNetworkView>().SetNetwork(network);
    // The draw callback holds a bare this, so this object has to live as long as the layer can
    // draw. Without a DebugGuiLayer the windows are left out.
    if (auto* layer = world.GetSystem<engine::render::DebugGuiLayer>())
        layer->onDraw.Add(this, [this] {
            logConsole->Draw();
            Services::DrawMediationDebugger(*network);
        });
}

void LocalServices::Shutdown() {
    for (const auto& scheduler : schedulers_) scheduler->Shutdown();
}

void LocalServicesInstaller::InstallBindings(engine::di::Container& container) {
    container.BindShared(services_.network);
    container.BindShared(services_.remoteSettings);
    container.BindShared(services_.metrics);
    container.BindShared(services_.attribution);
    container.BindShared(services_.social);
    container.BindShared(services_.engineAnalytics);
    container.BindShared(services_.logConsole);
}

}  // namespace Corvane::Project
