/*
 * Passes show requests to the ads bridge and raises the bridge's events again for the game, adding
 * analytics and the game-time hold on the way. A show request checks readiness first, then gives
 * the bridge a callback that brings the outcome to the caller and to analytics. The display event
 * saves the time scale and sets it to 0; a close, a display failure or the app's return puts the
 * saved scale back. The time hold is shared by both full-screen formats, so there is one saved
 * scale at a time.
 */
#include "ads/AdsController.hpp"

#include "ads/AdsFocusWatcher.hpp"
#include "analytics/AnalyticsController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"

namespace Corvane::Ads {

namespace {
// Looked up at each use, not stored. The callers use the result as it is, so the analytics
// controller must exist before an ad is started.
Analytics::AnalyticsController* Analytics() {
    return Analytics::AnalyticsController::Instance();
}
}  // namespace

void AdsController::Initialize() {
    ContainerSingleton::Initialize();
    if (engine::World* world = engine::World::Current()) {
        engine::GameObject& go = world->CreateGameObject("AdsFocusWatcher");
        world->DontDestroyOnLoad(go);
        // The callback captures nothing and looks the controller up when it runs, because the
        // watcher's object survives scene loads and its life is not tied to the controller's.
        go.AddComponent<AdsFocusWatcher>().SetOnReturn([] {
            if (AdsController::HasInstance()) AdsController::Instance()->OnApplicationReturn();
        });
    }
}

void AdsController::Initialize(AdsBridge& adsBridge) {
    _adsBridge = &adsBridge;
    adsBridge.onInitialized.Resubscribe<&AdsController::OnInitialized>(this);
    adsBridge.onAdLoaded.Resubscribe<&AdsController::OnAdLoaded>(this);
    adsBridge.onAdLoadFailed.Resubscribe<&AdsController::OnAdLoadFailed>(this);
    adsBridge.onAdDisplayed.Resubscribe<&AdsController::OnAdDisplayed>(this);
    adsBridge.onAdDisplayFailed.Resubscribe<&AdsController::OnAdDisplayFailed>(this);
    adsBridge.onAdClosed.Resubscribe<&AdsController::OnAdClosed>(this);
    adsBridge.onAdClicked.Resubscribe<&AdsController::OnAdClicked>(this);
    // An adapter that finished before the subscriptions above has already raised its event, so the
    // notification is made up for here.
    if (HasInitializedAdapter()) OnInitialized();
}

// The checks run from left to right, so a true result also means that the bridge and its wrapper
// can be dereferenced, which the methods below rely on.
bool AdsController::HasInitializedAdapter() const {
    return _adsBridge != nullptr && _adsBridge->GetAdsWrapper() != nullptr &&
           _adsBridge->GetAdsWrapper()->IsInitialized();
}

bool AdsController::IsInitialized() const {
    return HasInitializedAdapter();
}

bool AdsController::IsInterstitialReady(EAdPlacement placement) const {
    return HasInitializedAdapter() && _adsBridge->GetAdsWrapper()->IsInterstitialReady(placement);
}

bool AdsController::IsRewardedAdReady(EAdPlacement placement) const {
    // Answered before the adapter is asked, so the cheat works even with no initialized adapter.
    if (_adsCheatsView != nullptr && _adsCheatsView->IsCheatRewardedAds()) return true;
    return HasInitializedAdapter() && _adsBridge->GetAdsWrapper()->IsRewardedAdReady(placement);
}

bool AdsController::ShowInterstitial(EAdPlacement placement, ResultCallback callback) {
    // A refusal here returns before the callback is handed on, so the caller learns of it from the
    // return value alone.
    if (!IsInterstitialReady(placement)) return false;
    Analytics()->ads_interstitial_start(placement);
    const bool shown = _adsBridge->ShowAd(
        EAdType::INTERSTITIAL, placement, [callback = std::move(callback)](EAdPlacement p, EAdResult result) {
            // The caller hears the result before analytics does. CLOSED and COMPLETED both count
            // as a completed interstitial; other results reach the caller alone.
            if (callback) callback(result);
            if (result == EAdResult::CLOSED || result == EAdResult::COMPLETED)
                Analytics()->ads_interstitial_complete(p);
        });
    // The start event is already sent by now, so a request the bridge refuses leaves a start
    // without a show.
    if (!shown) return false;
    Analytics()->ads_interstitial_show(placement);
    return true;
}

bool AdsController::ShowRewardedAd(EAdPlacement placement, ResultCallback callback) {
    if (_adsCheatsView != nullptr && _adsCheatsView->IsCheatRewardedAds()) {
        // The callback runs before this method returns, and neither analytics nor the time hold is
        // involved.
        if (callback) callback(EAdResult::COMPLETED);
        return true;
    }
    if (!HasInitializedAdapter() || !IsRewardedAdReady(placement)) return false;
    Analytics()->ads_rewarded_start(placement);
    const bool shown = _adsBridge->ShowAd(EAdType::REWARDED, placement,
                                          [callback = std::move(callback)](EAdPlacement p, EAdResult result) {
                                              if (callback) callback(result);
                                              if (result == EAdResult::CLOSED)
                                                  Analytics()->ads_rewarded_skip(p);
                                              // Unlike for interstitials, the two results are told
                                              // apart: CLOSED counts as a skip and COMPLETED as a
                                              // finished rewarded ad.
                                              if (result == EAdResult::COMPLETED)
                                                  Analytics()->ads_rewarded_complete(p);
                                          });
    if (!shown) return false;
    Analytics()->ads_rewarded_show(placement);
    return true;
}

bool AdsController::ShowBannerAd() {
    return HasInitializedAdapter() && _adsBridge->GetAdsWrapper()->ShowBannerAd();
}

bool AdsController::HideBannerAd() {
    return HasInitializedAdapter() && _adsBridge->GetAdsWrapper()->HideBannerAd();
}

void AdsController::OnInitialized() {
    engine::log::Info("AdsController", "OnInitialized", "{}", "");
    onInitialized.Raise();
}

void AdsController::OnAdDisplayed(EAdType adType, EAdPlacement) {
    // Time is held before the event is raised, so listeners already find the game stopped.
    HoldGameTime();
    onAdDisplayed.Raise(adType);
}

void AdsController::OnAdDisplayFailed(EAdType adType, EAdPlacement placement, EAdError error) {
    if (adType == EAdType::REWARDED)
        Analytics()->ads_rewarded_failed(placement, error);
    else if (adType == EAdType::INTERSTITIAL)
        Analytics()->ads_interstitial_failed(placement, error);
    // An ad that failed after it was displayed ends the hold; one that never showed held nothing.
    ReleaseGameTime();
    onAdDisplayFailed.Raise(adType, error);
}

void AdsController::OnAdClosed(EAdType adType, EAdPlacement) {
    // Released before the event is raised: a listener may set its own time scale, which a later
    // release would overwrite.
    ReleaseGameTime();
    onAdClosed.Raise(adType);
}

void AdsController::OnApplicationReturn() {
    // Focus and resume can both report one return; the second call finds no hold and ends here.
    if (!hold_.active) return;
    BaseAdsWrapper* wrapper = _adsBridge != nullptr ? _adsBridge->GetAdsWrapper() : nullptr;
    // The app can regain focus with the ad still on screen, and then the hold must stay. With no
    // wrapper there is no ad to wait for, so the hold ends.
    if (wrapper != nullptr && wrapper->IsFullScreenAdShowing()) return;
    engine::log::Warning("AdsController", "OnApplicationReturn",
                         "the ad ended while the app was away without a close; game time goes on");
    ReleaseGameTime();
}

void AdsController::HoldGameTime() {
    engine::World* world = engine::World::Current();
    if (world == nullptr) return;
    engine::Time& time = world->GetTime();
    // The scale is saved by the first display alone. With a scale of 1.5, the first display saves
    // 1.5 and sets 0; a second one during the hold would otherwise save 0, and the release would
    // leave the game frozen.
    if (!hold_.active) {
        hold_.active = true;
        hold_.previousScale = time.timeScale;
    }
    time.timeScale = 0.0f;
}

void AdsController::ReleaseGameTime() {
    // Without a hold the saved scale is stale, so a failure for an ad that was not displayed must
    // not write it over the current one.
    if (!hold_.active) return;
    hold_.active = false;
    if (engine::World* world = engine::World::Current()) world->GetTime().timeScale = hold_.previousScale;
}

}  // namespace Corvane::Ads
