#pragma once
// The ads adapter over the ad-mediation network: starts it with the key, keeps one interstitial
// and one rewarded unit loaded (again after every show, and after a failed load with a back-off of
// 2, 4, 8 ... 64 seconds of game time), shows them on request, drives the banner, and reports the
// network's callbacks tagged with the placement of the latest show request.
//
// The network calls back on its own threads. Reports go straight to the bridge, which moves them
// to the main thread; the retry bookkeeping (counters and the delayed reload) is done on the main
// thread, through the main-thread dispatcher.

#include "ads/BaseAdsConfigs.hpp"
#include "ads/MediationAdsConfigs.hpp"
#include "ads/model/BaseAdsWrapper.hpp"
#include "engine/core/LifeGuard.hpp"
#include "engine/core/Routine.hpp"
#include "engine/di/Inject.hpp"
#include "services/ads/AdMediationNetwork.hpp"

#include <atomic>
#include <functional>
#include <string>

namespace Corvane::Ads {

class MediationAdsWrapper : public BaseAdsWrapper {
  public:
    using Injects = engine::di::Inject<BaseAdsConfigs>;
    using Post = std::function<void(std::function<void()>)>;

    explicit MediationAdsWrapper(Services::AdMediationNetwork& network);

    /// Injection: with a MediationAdsConfigs, listens to the network, gives it the key and starts
    /// it; any other asset leaves the adapter uninitialized for good.
    void Initialize(BaseAdsConfigs& adsConfigs);

    bool IsInterstitialReady(EAdPlacement placement) override;
    bool ShowInterstitial(EAdPlacement placement) override;
    bool IsRewardedAdReady(EAdPlacement placement) override;
    bool ShowRewardedAd(EAdPlacement placement) override;
    bool IsBannerAdShowing() override { return _isBannerShowing; }
    bool ShowBannerAd() override;
    bool HideBannerAd() override;
    bool IsFullScreenAdShowing() override { return network_.IsFullScreenAdShowing(); }

    /// Opens the network's mediation debugger.
    void ShowMediationDebugger() { network_.ShowMediationDebugger(); }

    /// 2 to the power min(6, attempt) seconds.
    static float RetryDelay(int attempt);
    /// The network's error code as an EAdError.
    static EAdError GetError(int code);

    int GetInterstitialRetryAttempt() const { return _interstitialRetryAttempt; }
    int GetRewardedRetryAttempt() const { return _rewardedRetryAttempt; }
    /// How retry bookkeeping reaches the main thread (the main-thread dispatcher unless replaced).
    void SetMainThreadPost(Post post) { post_ = std::move(post); }

  protected:
    std::string_view Name() const override { return "MediationAdsWrapper"; }

  private:
    // The network is up; not the base class's report, which it ends with.
    void OnInitialize();  // NOLINT(bugprone-virtual-near-miss)
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();

    void OnInterstitialLoadedEvent(const std::string& adUnitId);
    void OnInterstitialFailedEvent(const std::string& adUnitId, int code);
    void InterstitialFailedToDisplayEvent(const std::string& adUnitId, int code);
    void OnInterstitialAdDisplayedEvent(const std::string& adUnitId);
    void OnInterstitialAdClickedEvent(const std::string& adUnitId);
    void OnInterstitialDismissedEvent(const std::string& adUnitId);

    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, int code);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int code);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const Services::AdReward& reward);

    void OnBannerAdLoadedEvent(const std::string& adUnitId);
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId, int code);
    void OnBannerAdExpandedEvent(const std::string& adUnitId);
    void OnBannerAdClickedEvent(const std::string& adUnitId);
    void OnBannerAdCollapsedEvent(const std::string& adUnitId);

    void LoadInterstitial(const std::string& adUnitId) { network_.LoadInterstitial(adUnitId); }
    void LoadRewardedAd(const std::string& adUnitId) { network_.LoadRewardedAd(adUnitId); }
    /// Runs `callback(argument)` after `delay` seconds of game time, on an app-wide routine.
    static void DelayInvoke(float delay, std::function<void(const std::string&)> callback,
                            std::string argument);
    static engine::Routine DelayRoutine(float delay, std::function<void(const std::string&)> callback,
                                        std::string argument);
    void ToMainThread(std::function<void()> action) const;

    Services::AdMediationNetwork& network_;
    MediationAdsConfigs* _adsConfigs = nullptr;
    int _interstitialRetryAttempt = 0;  // main thread only
    int _rewardedRetryAttempt = 0;      // main thread only
    bool _isBannerShowing = false;
    // Written by show requests on the main thread, read by the network's callbacks.
    std::atomic<EAdPlacement> _currentInterstitialPlacement{EAdPlacement::I_DEFAULT};
    std::atomic<EAdPlacement> _currentRewardedPlacement{EAdPlacement::R_DEFAULT};
    Post post_;
    // The queued main-thread work and the delayed retries outlive a call; they skip a wrapper that
    // has gone since. Declared last, so it ends their watches first.
    engine::LifeGuard guard_;
};

}  // namespace Corvane::Ads
