/*
 * Builds the analytics part of the game in a container and lets tests read back what the local
 * services wrote to disk. A test first edits the configs or settings, then calls Compose, then
 * sends events through the controller and steps the world until the services are ready. The
 * services share one scheduler and one data folder, so composing again in the same test carries on
 * with the files already there.
 */
#pragma once
// Analytics composed as in the game: the four local services in a fresh data folder, the social
// controller, and the analytics installer, in one container; a world runs the main-thread queue
// and a stepped scheduler stands in for the services' threads.

#include "analytics/AnalyticsConfigs.hpp"
#include "analytics/AnalyticsController.hpp"
#include "analytics/AnalyticsInstaller.hpp"
#include "engine/core/World.hpp"
#include "engine/di/Context.hpp"
#include "services/analytics/AttributionSdk.hpp"
#include "services/analytics/EngineAnalyticsService.hpp"
#include "services/analytics/MetricsSdk.hpp"
#include "services/analytics/SocialSdk.hpp"
#include "services/common/ServiceFrameDriver.hpp"
#include "social/SocialInstaller.hpp"
#include "tools/MainThreadDispatcher.hpp"
#include "tools/PrefsController.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Corvane::Analytics::test {

/// Binds the local services, as the game's services installer does.
class LocalAnalyticsServices : public engine::di::Installer {
  public:
    // These pointers are empty until Compose fills them, which has to happen before the context
    // runs. Tests also use them to look inside a service, for example at its buffer.
    std::shared_ptr<Services::MetricsSdk> metrics;
    std::shared_ptr<Services::AttributionSdk> attribution;
    std::shared_ptr<Services::SocialSdk> social;
    std::shared_ptr<Services::EngineAnalyticsService> engineService;
    void InstallBindings(engine::di::Container& container) override {
        container.BindShared(metrics);
        container.BindShared(attribution);
        container.BindShared(social);
        container.BindShared(engineService);
    }
};

class AnalyticsFixture : public ::testing::Test {
  protected:
    AnalyticsFixture() {
        std::random_device rd;
        // A random folder name keeps runs apart, so the line counts in the tests start from empty
        // files.
        dir = std::filesystem::temp_directory_path() / ("pilfero-analytics-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        Tools::PrefsController::Open(dir / "prefs.sqlite");
        world.AddSystem<Services::ServiceFrameDriver>().Add(scheduler);
        Tools::MainThreadDispatcher::Instance();
        configs = std::make_shared<AnalyticsConfigs>();
        // The installer and the fixture share one configs object, so a flag a test changes before
        // Compose is seen by the installer.
        installer._analyticsConfigs.asset = configs;
    }

  public:
    ~AnalyticsFixture() override {
        // The container's objects go first because they use the services, then the services, then
        // the preferences, and the folder last, once those users of its files are gone.
        context.reset();
        services = {};
        Tools::PrefsController::Close();
        std::error_code ec;
        // This form of the call reports a failure through the error code, so the destructor does
        // not throw if the folder cannot be removed.
        std::filesystem::remove_all(dir, ec);
    }

  protected:
    /// Makes the services with these settings and composes analytics over them.
    void Compose(const Services::AnalyticsServiceSettings& s = Services::AnalyticsServiceSettings{}) {
        // The scheduler is read at this moment. A test that wants another one has to replace the
        // member before it calls Compose.
        services.metrics = std::make_shared<Services::MetricsSdk>(
            s.metrics, s.metricsBuffer, dir / Services::MetricsSdk::kFileName, scheduler);
        services.attribution = std::make_shared<Services::AttributionSdk>(
            s.attribution, dir / Services::AttributionSdk::kFileName, scheduler);
        services.social =
            std::make_shared<Services::SocialSdk>(s.social, dir / Services::SocialSdk::kFileName, scheduler);
        services.engineService = std::make_shared<Services::EngineAnalyticsService>(
            s.engineEnabled, s.engine, dir / Services::EngineAnalyticsService::kFileName, scheduler);
        context = std::make_unique<engine::di::ProjectContext>();
        context->AddInstaller(services);
        context->AddInstaller(std::make_unique<Social::SocialInstaller>());
        context->AddInstaller(installer);
        context->Run();
    }
    // Valid only after Compose, since the context is null until then.
    AnalyticsController& Controller() { return context->GetContainer().Resolve<AnalyticsController>(); }
    void Seconds(double seconds) {
        // Rounding to the nearest frame keeps a product just under a whole number from losing a
        // frame: 2.1 s gives 126 steps.
        for (long i = 0, n = std::lround(seconds * 60.0); i < n; ++i) world.Step(1.0f / 60.0f);
    }
    /// The lines a service wrote, parsed.
    std::vector<nlohmann::json> Lines(const char* fileName) const {
        // A file that does not exist yields an empty list, so "nothing was written" and "no file
        // yet" look alike. A line that is not valid JSON throws and fails the test.
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / fileName);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    std::filesystem::path dir;
    engine::World world;
    std::shared_ptr<Services::ServiceScheduler> scheduler = Services::MakeSteppedScheduler();
    std::shared_ptr<AnalyticsConfigs> configs;
    AnalyticsInstaller installer;
    LocalAnalyticsServices services;
    std::unique_ptr<engine::di::ProjectContext> context;
};

}  // namespace Corvane::Analytics::test
