/*
 * Wires the controller, conditions, cheats and analytics together in the constructor, but leaves
 * the adapter unconnected so that a test can act before it is up. Ready() then connects it, and
 * Remote() loads settings and hands them to the controller and the conditions. Time runs on two
 * separate clocks: Frames() steps the world, which delivers reports and drives the services, while
 * the cooldown clock moves only when a test changes it.
 */
#pragma once
// The ads controller and its show conditions over a test-driven adapter, with the real bridge,
// analytics recorded off the analytics bridge, remote settings read from a document in a fresh
// data folder, and a clock the test moves.

#include "FakeAdsWrapper.hpp"
#include "ads/AdsCheatsView.hpp"
#include "ads/AdsConditionsController.hpp"
#include "ads/AdsController.hpp"
#include "analytics/AnalyticsController.hpp"
#include "engine/core/World.hpp"
#include "services/common/ServiceFrameDriver.hpp"
#include "services/remote_settings/RemoteSettingsService.hpp"
#include "tools/MainThreadDispatcher.hpp"
#include "tools/PrefsController.hpp"
#include "tools/RemoteConfigController.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Corvane::Ads::test {

class AdsControllerFixture : public ::testing::Test {
  protected:
    AdsControllerFixture() {
        std::random_device rd;
        // The random suffix keeps runs on the same machine out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("pilfero-adsctl-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        Tools::PrefsController::Open(dir / "prefs.sqlite");
        // Ties the services' scheduler to the world, so their work moves on when a test steps
        // frames.
        world.AddSystem<Services::ServiceFrameDriver>().Add(scheduler);
        Tools::MainThreadDispatcher::Instance();
        analytics.Initialize(analyticsBridge);
        analytics.Initialize();  // the instance the ads controller reaches
        // Keeps only the event names, in sending order. Their parameters are not recorded.
        analyticsBridge.onEvent.Add(
            this, [this](const Analytics::AnalyticsEventData& e) { events.push_back(e.EventName); });
        // The switches can be turned on only while the cheats are offered.
        cheats.SetOffered(true);
        controller.Initialize(cheats);
        controller.Initialize(bridge);
        conditions.Initialize(cheats);
        conditions.Initialize(controller);
    }

  public:
    ~AdsControllerFixture() override {
        analytics.LateDispose();
        remote.LateDispose();
        // Closed before the folder is removed, since the preferences file lies in it.
        Tools::PrefsController::Close();
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

  protected:
    /// The adapter is up and the controller listens through the bridge.
    void Ready() {
        adapter.BecomeInitialized();
        bridge.Initialize(adapter);
    }
    /// The remote settings this run fetched.
    void Remote(const std::string& document) {
        // The temporary stream closes at the end of this statement, so the document is fully
        // written before the service is created.
        std::ofstream(dir / Services::RemoteSettingsService::kDocumentName) << document;
        Services::RemoteSettingsService::Options o;
        o.file = dir / Services::RemoteSettingsService::kDocumentName;
        o.fetchDelay = 0.0;
        service = std::make_unique<Services::RemoteSettingsService>(
            o, Tools::RemoteConfigController::Schema(), scheduler);
        remote.Initialize(*service);
        remote.Initialize();
        Frames(2);
        ASSERT_TRUE(remote.IsLoaded());
        controller.Initialize(remote);
        conditions.Initialize(remote);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
    }
    float TimeScale() { return world.GetTime().timeScale; }

    std::filesystem::path dir;
    engine::World world;
    std::shared_ptr<Services::ServiceScheduler> scheduler = Services::MakeSteppedScheduler();
    Analytics::AnalyticsBridge analyticsBridge;
    Analytics::AnalyticsController analytics;
    std::vector<std::string> events;
    std::unique_ptr<Services::RemoteSettingsService> service;
    Tools::RemoteConfigController remote;
    FakeAdsWrapper adapter;
    AdsBridge bridge;
    AdsCheatsView cheats;
    AdsController controller;
    // Declared before the conditions, whose clock function reads it, so it has its value by the
    // time they are built.
    double now = 100.0;
    AdsConditionsController conditions{[this] { return now; }};
};

}  // namespace Corvane::Ads::test
