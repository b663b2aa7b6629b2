#pragma once
// The contract of every ad-network adapter. The adapter reports what happens to its interstitial
// and rewarded ads through the events below, possibly from the network's own threads; the ads
// bridge is the one listener and moves the reports to the main thread.

#include "ads/model/EAdError.hpp"
#include "ads/model/EAdPlacement.hpp"
#include "engine/core/Event.hpp"

#include <atomic>
#include <cstdint>
#include <string_view>

namespace Corvane::Ads {

class BaseAdsWrapper {
  public:
    virtual ~BaseAdsWrapper() = default;
    BaseAdsWrapper() = default;
    BaseAdsWrapper(const BaseAdsWrapper&) = delete;
    BaseAdsWrapper& operator=(const BaseAdsWrapper&) = delete;

    engine::Event<> onInitialized;
    engine::Event<> onInterstitialLoaded;
    engine::Event<EAdError> onInterstitialLoadFailed;
    engine::Event<EAdPlacement> onInterstitialDisplayed;
    engine::Event<EAdPlacement, EAdError> onInterstitialDisplayFailed;
    engine::Event<EAdPlacement> onInterstitialClosed;
    engine::Event<EAdPlacement> onInterstitialClicked;
    engine::Event<> onRewardedLoaded;
    engine::Event<EAdError> onRewardedLoadFailed;
    engine::Event<EAdPlacement> onRewardedDisplayed;
    engine::Event<EAdPlacement, EAdError> onRewardedDisplayFailed;
    engine::Event<EAdPlacement> onRewardedClosed;
    engine::Event<EAdPlacement> onRewardedClicked;
    engine::Event<EAdPlacement, std::int32_t> onRewardedCompleted;

    /// Written once by the adapter (maybe from the network's thread), read anywhere.
    bool IsInitialized() const { return isInitialized_.load(); }

    virtual bool IsInterstitialReady(EAdPlacement placement) = 0;
    /// True when the network took the request; the outcome follows through the events.
    virtual bool ShowInterstitial(EAdPlacement placement) = 0;
    virtual bool IsRewardedAdReady(EAdPlacement placement) = 0;
    virtual bool ShowRewardedAd(EAdPlacement placement) = 0;
    virtual bool IsBannerAdShowing() = 0;
    virtual bool ShowBannerAd() = 0;
    virtual bool HideBannerAd() = 0;
    /// Whether a full-screen ad of this adapter covers the screen now; the ads controller asks when
    /// the app comes back, in case an ad ended without a report.
    virtual bool IsFullScreenAdShowing() { return false; }

  protected:
    /// Marks the adapter initialized, logs its class name and raises onInitialized.
    virtual void OnInitialized();
    virtual void OnInterstitialLoaded() { onInterstitialLoaded.Raise(); }
    virtual void OnInterstitialLoadFailed(EAdError error) { onInterstitialLoadFailed.Raise(error); }
    virtual void OnInterstitialDisplayed(EAdPlacement placement) { onInterstitialDisplayed.Raise(placement); }
    virtual void OnInterstitialDisplayFailed(EAdPlacement placement, EAdError error) {
        onInterstitialDisplayFailed.Raise(placement, error);
    }
    virtual void OnInterstitialClosed(EAdPlacement placement) { onInterstitialClosed.Raise(placement); }
    virtual void OnInterstitialClicked(EAdPlacement placement) { onInterstitialClicked.Raise(placement); }
    virtual void OnRewardedLoaded() { onRewardedLoaded.Raise(); }
    virtual void OnRewardedLoadFailed(EAdError error) { onRewardedLoadFailed.Raise(error); }
    virtual void OnRewardedDisplayed(EAdPlacement placement) { onRewardedDisplayed.Raise(placement); }
    virtual void OnRewardedDisplayFailed(EAdPlacement placement, EAdError error) {
        onRewardedDisplayFailed.Raise(placement, error);
    }
    virtual void OnRewardedClosed(EAdPlacement placement) { onRewardedClosed.Raise(placement); }
    virtual void OnRewardedClicked(EAdPlacement placement) { onRewardedClicked.Raise(placement); }
    virtual void OnRewardedCompleted(EAdPlacement placement, std::int32_t amount) {
        onRewardedCompleted.Raise(placement, amount);
    }

    /// The adapter's class name, for the initialization line.
    virtual std::string_view Name() const = 0;
    void SetInitialized(bool value) { isInitialized_.store(value); }

  private:
    std::atomic<bool> isInitialized_{false};
};

}  // namespace Corvane::Ads
