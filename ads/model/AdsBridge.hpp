#pragma once
// The one object between an ad-network adapter and the game. It turns the adapter's per-format
// reports into events tagged with the ad type, raises them on the main thread, and gives every show
// request exactly one outcome through the callback that came with it. The adapter may report from
// any thread: the pending callbacks sit behind one lock, and every report is handed to the
// main-thread dispatcher.

#include "ads/model/BaseAdsWrapper.hpp"
#include "ads/model/EAdResult.hpp"
#include "ads/model/EAdType.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/LifeGuard.hpp"
#include "engine/di/Inject.hpp"

#include <functional>
#include <map>
#include <mutex>

namespace Corvane::Ads {

class AdsBridge {
  public:
    using Injects = engine::di::Inject<BaseAdsWrapper>;
    using ShowCallback = std::function<void(EAdPlacement, EAdResult)>;
    using Post = std::function<void(std::function<void()>)>;

    AdsBridge();
    virtual ~AdsBridge() = default;
    AdsBridge(const AdsBridge&) = delete;
    AdsBridge& operator=(const AdsBridge&) = delete;

    engine::Event<> onInitialized;
    engine::Event<EAdType> onAdLoaded;
    engine::Event<EAdType, EAdError> onAdLoadFailed;
    engine::Event<EAdType, EAdPlacement> onAdDisplayed;
    engine::Event<EAdType, EAdPlacement, EAdError> onAdDisplayFailed;
    engine::Event<EAdType, EAdPlacement> onAdClosed;
    engine::Event<EAdType, EAdPlacement> onAdClicked;

    /// The adapter is set and initialized.
    bool IsInitialized() const;
    bool IsAdReady(EAdType adType, EAdPlacement placement) const;
    /// Keeps `callback` (it may be empty) as the one pending for `adType`, replacing an earlier one
    /// that then is never called, and asks the adapter to show. False, with nothing kept, when the
    /// adapter is missing, not initialized or refuses.
    bool ShowAd(EAdType adType, EAdPlacement placement, ShowCallback callback);
    bool IsBannerAdShowing() const;
    bool ShowBannerAd() const;
    bool HideBannerAd() const;

    /// Injection: keeps the adapter and listens to it for good.
    void Initialize(BaseAdsWrapper& adsWrapper);
    BaseAdsWrapper* GetAdsWrapper() const { return _adsWrapper; }
    /// How reports reach the main thread (the main-thread dispatcher unless replaced).
    void SetMainThreadPost(Post post) { post_ = std::move(post); }

  protected:
    virtual void OnAdLoaded(EAdType adType);
    virtual void OnAdLoadFailed(EAdType adType, EAdError error);
    virtual void OnAdDisplayed(EAdType adType, EAdPlacement placement);
    virtual void OnAdDisplayFailed(EAdType adType, EAdPlacement placement, EAdError error);
    virtual void OnAdClosed(EAdType adType, EAdPlacement placement);
    virtual void OnAdClicked(EAdType adType, EAdPlacement placement);

    virtual void OnInterstitialLoaded() { OnAdLoaded(EAdType::INTERSTITIAL); }
    virtual void OnInterstitialLoadFailed(EAdError error) { OnAdLoadFailed(EAdType::INTERSTITIAL, error); }
    virtual void OnInterstitialDisplayed(EAdPlacement placement) {
        OnAdDisplayed(EAdType::INTERSTITIAL, placement);
    }
    virtual void OnInterstitialDisplayFailed(EAdPlacement placement, EAdError error) {
        OnAdDisplayFailed(EAdType::INTERSTITIAL, placement, error);
    }
    virtual void OnInterstitialClosed(EAdPlacement placement);
    virtual void OnInterstitialClicked(EAdPlacement placement) {
        OnAdClicked(EAdType::INTERSTITIAL, placement);
    }
    virtual void OnRewardedLoaded() { OnAdLoaded(EAdType::REWARDED); }
    virtual void OnRewardedLoadFailed(EAdError error) { OnAdLoadFailed(EAdType::REWARDED, error); }
    virtual void OnRewardedDisplayed(EAdPlacement placement) { OnAdDisplayed(EAdType::REWARDED, placement); }
    virtual void OnRewardedDisplayFailed(EAdPlacement placement, EAdError error) {
        OnAdDisplayFailed(EAdType::REWARDED, placement, error);
    }
    virtual void OnRewardedClosed(EAdPlacement placement) { OnAdClosed(EAdType::REWARDED, placement); }
    virtual void OnRewardedClicked(EAdPlacement placement) { OnAdClicked(EAdType::REWARDED, placement); }
    /// The reward is not passed on: it only completes the pending request.
    virtual void OnRewardedCompleted(EAdPlacement placement, std::int32_t) {
        Deliver(EAdType::REWARDED, placement, EAdResult::COMPLETED);
    }

  private:
    void OnInitialized() { onInitialized.Raise(); }
    void AddCallback(EAdType adType, ShowCallback callback);
    void RemoveCallback(EAdType adType);
    /// Takes the pending callback of `adType` (if any) and has it called on the main thread.
    void Deliver(EAdType adType, EAdPlacement placement, EAdResult result);
    void ToMainThread(std::function<void()> action) const;
    /// As ToMainThread, for work on this bridge: skipped once the bridge has gone.
    void OnMainThread(std::function<void()> action) const;

    BaseAdsWrapper* _adsWrapper = nullptr;
    mutable std::mutex _threadLocker;
    std::map<EAdType, ShowCallback> _callbacks;
    Post post_;
    engine::LifeGuard guard_;  // declared last: the queued work's watches end first
};

}  // namespace Corvane::Ads
