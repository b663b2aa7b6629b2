/*
 * Passes the game's ad requests down to the attached adapter, and the adapter's reports back up as
 * events and show results. ShowAd files a callback under the ad type before asking the adapter; a
 * later completion, close or display failure takes it out through Deliver, so the first of these
 * reports decides the result. Reports travel through post_, while the callback map is shared
 * between threads and guarded by _threadLocker. Until Initialize has attached an adapter, every
 * request here returns false.
 */
#include "ads/model/AdsBridge.hpp"

#include "tools/MainThreadDispatcher.hpp"

namespace Corvane::Ads {

AdsBridge::AdsBridge()
    : post_([](std::function<void()> action) { Tools::MainThreadDispatcher::Enqueue(std::move(action)); }) {}

bool AdsBridge::IsInitialized() const {
    return _adsWrapper != nullptr && _adsWrapper->IsInitialized();
}

bool AdsBridge::IsAdReady(EAdType adType, EAdPlacement placement) const {
    if (!IsInitialized()) return false;
    switch (adType) {
        case EAdType::INTERSTITIAL:
            return _adsWrapper->IsInterstitialReady(placement);
        case EAdType::REWARDED:  // and BANNER, which has the same value
            return _adsWrapper->IsRewardedAdReady(placement);
        default:
            return false;
    }
}

bool AdsBridge::ShowAd(EAdType adType, EAdPlacement placement, ShowCallback callback) {
    if (!IsInitialized()) return false;
    // The callback is stored before the adapter is asked, because a report may arrive on another
    // thread before the show call returns; stored afterwards, it could miss that report.
    AddCallback(adType, std::move(callback));
    bool accepted = false;
    if (adType == EAdType::INTERSTITIAL)
        accepted = _adsWrapper->ShowInterstitial(placement);
    else if (adType == EAdType::REWARDED)
        accepted = _adsWrapper->ShowRewardedAd(placement);
    if (accepted) return true;
    // A refused request, or a type that matched neither branch such as NONE, must not leave its
    // callback behind for a later report of the same type to pick up.
    RemoveCallback(adType);
    return false;
}

bool AdsBridge::IsBannerAdShowing() const {
    return IsInitialized() && _adsWrapper->IsBannerAdShowing();
}

bool AdsBridge::ShowBannerAd() const {
    return IsInitialized() && _adsWrapper->ShowBannerAd();
}

bool AdsBridge::HideBannerAd() const {
    return IsInitialized() && _adsWrapper->HideBannerAd();
}

void AdsBridge::Initialize(BaseAdsWrapper& adsWrapper) {
    _adsWrapper = &adsWrapper;
    adsWrapper.onInitialized.Add<&AdsBridge::OnInitialized>(this);
    adsWrapper.onInterstitialLoaded.Add<&AdsBridge::OnInterstitialLoaded>(this);
    adsWrapper.onInterstitialLoadFailed.Add<&AdsBridge::OnInterstitialLoadFailed>(this);
    adsWrapper.onInterstitialDisplayed.Add<&AdsBridge::OnInterstitialDisplayed>(this);
    adsWrapper.onInterstitialDisplayFailed.Add<&AdsBridge::OnInterstitialDisplayFailed>(this);
    adsWrapper.onInterstitialClosed.Add<&AdsBridge::OnInterstitialClosed>(this);
    adsWrapper.onInterstitialClicked.Add<&AdsBridge::OnInterstitialClicked>(this);
    adsWrapper.onRewardedLoaded.Add<&AdsBridge::OnRewardedLoaded>(this);
    adsWrapper.onRewardedLoadFailed.Add<&AdsBridge::OnRewardedLoadFailed>(this);
    adsWrapper.onRewardedDisplayed.Add<&AdsBridge::OnRewardedDisplayed>(this);
    adsWrapper.onRewardedDisplayFailed.Add<&AdsBridge::OnRewardedDisplayFailed>(this);
    adsWrapper.onRewardedClosed.Add<&AdsBridge::OnRewardedClosed>(this);
    adsWrapper.onRewardedClicked.Add<&AdsBridge::OnRewardedClicked>(this);
    adsWrapper.onRewardedCompleted.Add<&AdsBridge::OnRewardedCompleted>(this);
    // An adapter that was ready before the subscriptions above has already raised its own event,
    // so the bridge's listeners are told here instead.
    if (adsWrapper.IsInitialized()) onInitialized.Raise();
}

void AdsBridge::OnAdLoaded(EAdType adType) {
    OnMainThread([this, adType] { onAdLoaded.Raise(adType); });
}

void AdsBridge::OnAdLoadFailed(EAdType adType, EAdError error) {
    OnMainThread([this, adType, error] { onAdLoadFailed.Raise(adType, error); });
}

void AdsBridge::OnAdDisplayed(EAdType adType, EAdPlacement placement) {
    OnMainThread([this, adType, placement] { onAdDisplayed.Raise(adType, placement); });
}

void AdsBridge::OnAdDisplayFailed(EAdType adType, EAdPlacement placement, EAdError error) {
    OnMainThread([this, adType, placement, error] {
        onAdDisplayFailed.Raise(adType, placement, error);
        // Listeners of the event are told before the requester, whose callback goes through post_
        // a second time inside Deliver.
        Deliver(adType, placement, EAdResult::DISPLAY_FAILED);
    });
}

void AdsBridge::OnAdClosed(EAdType adType, EAdPlacement placement) {
    OnMainThread([this, adType, placement] {
        onAdClosed.Raise(adType, placement);
        // Delivers only if a callback is still pending: a rewarded ad that reports its reward and
        // then closes has already yielded COMPLETED, so no entry is left; closed without the
        // reward, it yields CLOSED.
        Deliver(adType, placement, EAdResult::CLOSED);
    });
}

void AdsBridge::OnAdClicked(EAdType adType, EAdPlacement placement) {
    OnMainThread([this, adType, placement] { onAdClicked.Raise(adType, placement); });
}

// An interstitial that closes has run its course: the request completes before the close event.
void AdsBridge::OnInterstitialClosed(EAdPlacement placement) {
    Deliver(EAdType::INTERSTITIAL, placement, EAdResult::COMPLETED);
    OnAdClosed(EAdType::INTERSTITIAL, placement);
}

void AdsBridge::AddCallback(EAdType adType, ShowCallback callback) {
    std::lock_guard guard(_threadLocker);
    _callbacks[adType] = std::move(callback);
}

void AdsBridge::RemoveCallback(EAdType adType) {
    std::lock_guard guard(_threadLocker);
    _callbacks.erase(adType);
}

// The entry is moved out and erased under the lock, so two reports racing for one request cannot
// both call it. The call is posted after the lock is released, since a callback that calls ShowAd
// locks the same non-recursive mutex, and a replaced post_ may run it at once.
void AdsBridge::Deliver(EAdType adType, EAdPlacement placement, EAdResult result) {
    ShowCallback callback;
    bool found = false;
    {
        std::lock_guard guard(_threadLocker);
        if (auto it = _callbacks.find(adType); it != _callbacks.end()) {
            callback = std::move(it->second);
            _callbacks.erase(it);
            found = true;
        }
    }
    if (found && callback)
        ToMainThread([callback = std::move(callback), placement, result] { callback(placement, result); });
}

void AdsBridge::ToMainThread(std::function<void()> action) const {
    if (post_) post_(std::move(action));
}

// The main-thread queue may drain after the bridge has gone: work on the bridge itself is skipped
// then. A request's own callback does not need the bridge and always runs.
void AdsBridge::OnMainThread(std::function<void()> action) const {
    ToMainThread([alive = guard_.Watch(), action = std::move(action)] {
        if (alive) action();
    });
}

}  // namespace Corvane::Ads
