/*
 * Sets up an ad network, the wrapper around it and a bridge listening to the wrapper, so that
 * tests can drive real load and show cycles without waiting. A test adjusts the configs, calls
 * Start, then steps frames; the network's callbacks come back as the world runs its systems. The
 * scheduler is shared between the network and the world's frame driver.
 */
#pragma once
// The ad network adapter over a real local network, stepped by the world's frames, with the
// bridge listening, the main-thread dispatcher and the routine runner in place.

#include "ads/MediationAdsConfigs.hpp"
#include "ads/MediationAdsWrapper.hpp"
#include "ads/model/AdsBridge.hpp"
#include "engine/core/World.hpp"
#include "services/ads/AdMediationNetwork.hpp"
#include "services/common/ServiceFrameDriver.hpp"
#include "tools/MainThreadDispatcher.hpp"
#include "tools/RoutinesController.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace Corvane::Ads::test {

inline Services::AdNetworkSettings QuickNetwork() {
    Services::AdNetworkSettings s;
    s.initDelay = 0.0;
    s.loadDelay = 0.0;
    s.rewardSeconds = 1.0;
    return s;
}

inline MediationAdsConfigs UnitConfigs() {
    MediationAdsConfigs c;
    c._interstitialAdUnitId = "interstitial-unit";
    c._rewardedAdUnitId = "rewarded-unit";
    c._bannerAdUnitId = "banner-unit";
    c._bannerPosition = Services::BannerPosition::TopRight;
    c._bannerBackColor = {0.1f, 0.2f, 0.3f, 1.0f};
    c.SetSdkKey("test-key");
    return c;
}

class NetworkFixture : public ::testing::Test {
  protected:
    // The network and the driver must get the same scheduler, otherwise stepping the world would
    // not move the network on. The scheduler is declared before the network because members are
    // built in declaration order.
    explicit NetworkFixture(
        Services::AdNetworkSettings settings = QuickNetwork(),
        std::shared_ptr<Services::ServiceScheduler> scheduler = Services::MakeSteppedScheduler())
        : scheduler_(std::move(scheduler)),
          network(std::move(settings), scheduler_),
          wrapper(std::make_unique<MediationAdsWrapper>(network)) {
        world.AddSystem<Services::ServiceFrameDriver>().Add(scheduler_);
        Tools::MainThreadDispatcher::Instance();
        Tools::RoutinesController::Instance();
        // The bridge is connected before Start, so it misses none of the wrapper's start-up
        // events.
        bridge.Initialize(*wrapper);
    }

  public:
    // Stops the scheduled work before the members go, while the network and wrapper it may call
    // into still exist.
    ~NetworkFixture() override { scheduler_->Shutdown(); }

  protected:
    void Start() { wrapper->Initialize(configs); }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    int Loads(Services::AdFormat format) const {
        for (const auto& unit : network.Units())
            if (unit.format == format) return unit.loadRequests;
        return 0;
    }

    engine::World world;
    std::shared_ptr<Services::ServiceScheduler> scheduler_;
    Services::AdMediationNetwork network;
    MediationAdsConfigs configs = UnitConfigs();
    std::unique_ptr<MediationAdsWrapper> wrapper;
    AdsBridge bridge;
};

}  // namespace Corvane::Ads::test
