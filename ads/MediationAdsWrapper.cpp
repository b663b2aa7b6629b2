/*
 * Runs the interstitial, rewarded and banner units of the ad-mediation network and turns its
 * callbacks into notifications that carry a placement or an EAdError. Initialize starts the
 * network; its initialized event then subscribes each enabled format and requests the first
 * full-screen loads. A full-screen ad is loaded again after it is dismissed or fails to display,
 * and a failed load is tried again after a growing delay. Network callbacks may come on any
 * thread, so the retry counters are changed in actions posted to the main thread, and a lifetime
 * guard drops those that outlive the wrapper.
 */
#include "ads/MediationAdsWrapper.hpp"

#include "engine/log/Log.hpp"
#include "tools/MainThreadDispatcher.hpp"
#include "tools/RoutinesController.hpp"

#include <algorithm>
#include <cmath>

namespace Corvane::Ads {

namespace {
constexpr const char* kClass = "MediationAdsWrapper";
}

// Posting goes through a stored function, so ToMainThread itself does not depend on the
// dispatcher.
MediationAdsWrapper::MediationAdsWrapper(Services::AdMediationNetwork& network)
    : network_(network),
      post_([](std::function<void()> action) { Tools::MainThreadDispatcher::Enqueue(std::move(action)); }) {}

void MediationAdsWrapper::Initialize(BaseAdsConfigs& adsConfigs) {
    // A config asset made for another adapter is ignored: the network is not started, and
    // _adsConfigs stays as it was. While it is null, the readiness and show methods return false.
    auto* configs = dynamic_cast<MediationAdsConfigs*>(&adsConfigs);
    if (configs == nullptr) return;
    _adsConfigs = configs;
    // The subscription and the key both come before network_.Initialize(), so that an event raised
    // during that call is not missed and the key is in place when the network starts.
    network_.onSdkInitialized.Resubscribe<&MediationAdsWrapper::OnInitialize>(this);
    network_.SetSdkKey(configs->GetSdkKey());
    network_.Initialize();
}

// Seconds to wait before a retry, doubling with each failure in a row: attempts 1, 2 and 3 give 2,
// 4 and 8. The exponent stops at 6, so the sixth and later attempts wait 64 seconds.
float MediationAdsWrapper::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(6, attempt)));
}

// Translates the network's codes into the game's own errors, so listeners need not know the
// network. A code without a case becomes UNKNOWN.
EAdError MediationAdsWrapper::GetError(int code) {
    using namespace Services::AdNetworkCodes;
    switch (code) {
        case kNoFill:
            return EAdError::NO_ADS;
        case kNetworkError:
            return EAdError::NETWORK_ERROR;
        case kBadConnection:
            return EAdError::BAD_CONNECTION;
        case kNotLoaded:
            return EAdError::NO_LOADED;
        case kInternalError:
            return EAdError::INTERNAL_ERROR;
        case kDestroyed:
            return EAdError::DESTROYED;
        default:
            return EAdError::UNKNOWN;
    }
}

// Runs when the network reports that it is ready. The three set-up methods use _adsConfigs without
// a null check, which holds because Initialize stores it before it subscribes to this event. A
// disabled format returns early from its own set-up and does not stop the others. OnInitialized
// comes last, when the callbacks are connected; the first ads may still be loading then.
void MediationAdsWrapper::OnInitialize() {  // NOLINT(bugprone-virtual-near-miss)
    engine::log::Info(kClass, "OnInitialize", "{}", "");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    OnInitialized();
}

void MediationAdsWrapper::InitializeInterstitialAds() {
    // A disabled format gets no callbacks and no first load, so the load and retry cycle does not
    // start for it.
    if (!_adsConfigs->IsInterstitialAdEnable()) {
        engine::log::Warning(kClass, "InitializeInterstitialAds", "isEnable = {}", false);
        return;
    }
    auto& cb = network_.interstitial;
    cb.onLoaded.Add<&MediationAdsWrapper::OnInterstitialLoadedEvent>(this);
    cb.onLoadFailed.Add<&MediationAdsWrapper::OnInterstitialFailedEvent>(this);
    cb.onDisplayFailed.Add<&MediationAdsWrapper::InterstitialFailedToDisplayEvent>(this);
    cb.onDisplayed.Add<&MediationAdsWrapper::OnInterstitialAdDisplayedEvent>(this);
    cb.onClicked.Add<&MediationAdsWrapper::OnInterstitialAdClickedEvent>(this);
    cb.onHidden.Add<&MediationAdsWrapper::OnInterstitialDismissedEvent>(this);
    // Requested after the callbacks are added, so the result of this first load finds its handler.
    // From here on, the handlers keep the cycle going.
    LoadInterstitial(_adsConfigs->GetInterstitialAdUnitId());
}

void MediationAdsWrapper::InitializeRewardedAds() {
    if (!_adsConfigs->IsRewardedAdEnable()) {
        engine::log::Warning(kClass, "InitializeRewardedAds", "isEnable = {}", false);
        return;
    }
    auto& cb = network_.rewarded;
    cb.onLoaded.Add<&MediationAdsWrapper::OnRewardedAdLoadedEvent>(this);
    cb.onLoadFailed.Add<&MediationAdsWrapper::OnRewardedAdFailedEvent>(this);
    cb.onDisplayFailed.Add<&MediationAdsWrapper::OnRewardedAdFailedToDisplayEvent>(this);
    cb.onDisplayed.Add<&MediationAdsWrapper::OnRewardedAdDisplayedEvent>(this);
    cb.onClicked.Add<&MediationAdsWrapper::OnRewardedAdClickedEvent>(this);
    cb.onHidden.Add<&MediationAdsWrapper::OnRewardedAdDismissedEvent>(this);
    // The reward has its own event on the network, apart from the rewarded format's other
    // callbacks.
    network_.onRewardReceived.Add<&MediationAdsWrapper::OnRewardedAdReceivedRewardEvent>(this);
    LoadRewardedAd(_adsConfigs->GetRewardedAdUnitId());
}

void MediationAdsWrapper::InitializeBannerAds() {
    if (!_adsConfigs->IsBannerEnable()) {
        engine::log::Warning(kClass, "InitializeBannerAds", "isEnable = {}", false);
        return;
    }
    auto& cb = network_.banner;
    cb.onLoaded.Add<&MediationAdsWrapper::OnBannerAdLoadedEvent>(this);
    cb.onLoadFailed.Add<&MediationAdsWrapper::OnBannerAdLoadFailedEvent>(this);
    cb.onExpanded.Add<&MediationAdsWrapper::OnBannerAdExpandedEvent>(this);
    cb.onClicked.Add<&MediationAdsWrapper::OnBannerAdClickedEvent>(this);
    cb.onCollapsed.Add<&MediationAdsWrapper::OnBannerAdCollapsedEvent>(this);
    // The banner is created first because the colour is then applied to it through the same unit
    // id.
    network_.CreateBanner(_adsConfigs->GetBannerAdUnitId(), _adsConfigs->GetBannerPosition());
    network_.SetBannerBackgroundColor(_adsConfigs->GetBannerAdUnitId(), _adsConfigs->GetBannerBackColor());
}

// The placement does not matter for readiness: one ad unit serves every placement.
bool MediationAdsWrapper::IsInterstitialReady(EAdPlacement) {
    return _adsConfigs != nullptr && network_.IsInterstitialReady(_adsConfigs->GetInterstitialAdUnitId());
}

bool MediationAdsWrapper::IsRewardedAdReady(EAdPlacement) {
    return _adsConfigs != nullptr && network_.IsRewardedAdReady(_adsConfigs->GetRewardedAdUnitId());
}

bool MediationAdsWrapper::ShowInterstitial(EAdPlacement placement) {
    // The network's callbacks carry the unit id but no placement, so it is stored before the ad is
    // shown; the display, click, close and failure handlers read it from here.
    _currentInterstitialPlacement = placement;
    if (_adsConfigs == nullptr) return false;
    const std::string& unit = _adsConfigs->GetInterstitialAdUnitId();
    if (network_.IsInterstitialReady(unit)) {
        engine::log::Info(kClass, "ShowInterstitial", "adUnitId = {}", unit);
        network_.ShowInterstitial(unit);
        // True means that the network was asked to show the ad. Whether it really appeared is
        // reported by the displayed and display-failed callbacks.
        return true;
    }
    engine::log::Warning(kClass, "ShowInterstitial", "adUnitId = {} error = {}", unit, "Ad not ready");
    return false;
}

bool MediationAdsWrapper::ShowRewardedAd(EAdPlacement placement) {
    // Kept apart from the interstitial placement, so a request for one format does not change what
    // the other's callbacks report.
    _currentRewardedPlacement = placement;
    if (_adsConfigs == nullptr) return false;
    const std::string& unit = _adsConfigs->GetRewardedAdUnitId();
    if (network_.IsRewardedAdReady(unit)) {
        engine::log::Info(kClass, "ShowRewardedAd", "adUnitId = {}", unit);
        network_.ShowRewardedAd(unit);
        return true;
    }
    engine::log::Warning(kClass, "ShowRewardedAd", "adUnitId = {} error = {}", unit, "Ad not ready");
    return false;
}

bool MediationAdsWrapper::ShowBannerAd() {
    // A banner that is already showing gives false, so the result tells whether this call changed
    // anything. The flag follows the requests, not the loading of a banner.
    if (_isBannerShowing || _adsConfigs == nullptr) return false;
    engine::log::Info(kClass, "ShowBanner", "adUnitId = {}", _adsConfigs->GetBannerAdUnitId());
    network_.ShowBanner(_adsConfigs->GetBannerAdUnitId());
    _isBannerShowing = true;
    return true;
}

bool MediationAdsWrapper::HideBannerAd() {
    // The counterpart of ShowBannerAd: hiding works once after each successful show, and a further
    // call returns false.
    if (!_isBannerShowing || _adsConfigs == nullptr) return false;
    engine::log::Info(kClass, "HideBanner", "adUnitId = {}", _adsConfigs->GetBannerAdUnitId());
    network_.HideBanner(_adsConfigs->GetBannerAdUnitId());
    _isBannerShowing = false;
    return true;
}

// --- Interstitial callbacks (any thread) ----------------------------------------------------------

void MediationAdsWrapper::OnInterstitialLoadedEvent(const std::string& adUnitId) {
    engine::log::Info(kClass, "OnInterstitialLoadedEvent", "adUnitId = {}", adUnitId);
    // A load that succeeds ends the run of failures, so the next failure waits 2 seconds again.
    // The counter is changed on the main thread because the failure handler counts there too.
    ToMainThread([this] { _interstitialRetryAttempt = 0; });
    OnInterstitialLoaded();
}

void MediationAdsWrapper::OnInterstitialFailedEvent(const std::string& adUnitId, int code) {
    engine::log::Error(kClass, "OnInterstitialFailedEvent", "adUnitId = {} error = {}", adUnitId, code);
    // The id is captured by value because the parameter is a reference that may be gone when the
    // posted action runs.
    ToMainThread([this, adUnitId] {
        // Counted before the delay is worked out, so the first failure uses attempt 1 and waits 2
        // seconds, not 1.
        ++_interstitialRetryAttempt;
        DelayInvoke(
            RetryDelay(_interstitialRetryAttempt),
            [this, alive = guard_.Watch()](const std::string& id) {
                // ToMainThread checks the guard when the retry is scheduled, but the wrapper may
                // be destroyed during the wait of up to 64 seconds. This second check covers that
                // time.
                if (alive) LoadInterstitial(id);
            },
            adUnitId);
    });
    OnInterstitialLoadFailed(GetError(code));
}

void MediationAdsWrapper::InterstitialFailedToDisplayEvent(const std::string& adUnitId, int code) {
    engine::log::Error(kClass, "InterstitialFailedToDisplayEvent", "adUnitId = {} error = {}", adUnitId,
                       code);
    // The next ad is requested at once, with no delay and no change to the retry counter; if that
    // load fails, the load-failure handler takes over the waiting.
    LoadInterstitial(adUnitId);
    OnInterstitialDisplayFailed(_currentInterstitialPlacement, GetError(code));
}

void MediationAdsWrapper::OnInterstitialAdDisplayedEvent(const std::string& adUnitId) {
    engine::log::Info(kClass, "OnInterstitialAdDisplayedEvent", "adUnitId = {}", adUnitId);
    OnInterstitialDisplayed(_currentInterstitialPlacement);
}

void MediationAdsWrapper::OnInterstitialAdClickedEvent(const std::string& adUnitId) {
    engine::log::Info(kClass, "OnInterstitialAdClickedEvent", "adUnitId = {}", adUnitId);
    OnInterstitialClicked(_currentInterstitialPlacement);
}

void MediationAdsWrapper::OnInterstitialDismissedEvent(const std::string& adUnitId) {
    engine::log::Info(kClass, "OnInterstitialDismissedEvent", "adUnitId = {}", adUnitId);
    // A dismissed ad is used up, so its replacement is requested before the close is reported.
    LoadInterstitial(adUnitId);
    OnInterstitialClosed(_currentInterstitialPlacement);
}

// --- Rewarded callbacks (any thread) --------------------------------------------------------------

void MediationAdsWrapper::OnRewardedAdLoadedEvent(const std::string& adUnitId) {
    engine::log::Info(kClass, "OnRewardedAdLoadedEvent", "adUnitId = {}", adUnitId);
    ToMainThread([this] { _rewardedRetryAttempt = 0; });
    OnRewardedLoaded();
}

void MediationAdsWrapper::OnRewardedAdFailedEvent(const std::string& adUnitId, int code) {
    engine::log::Error(kClass, "OnRewardedAdFailedEvent", "adUnitId = {} error = {}", adUnitId, code);
    ToMainThread([this, adUnitId] {
        // Rewarded failures have their own counter, so a long run of them does not lengthen the
        // waits for interstitials.
        ++_rewardedRetryAttempt;
        DelayInvoke(
            RetryDelay(_rewardedRetryAttempt),
            [this, alive = guard_.Watch()](const std::string& id) {
                // Checked again after the wait, for the same reason as in the interstitial retry.
                if (alive) LoadRewardedAd(id);
            },
            adUnitId);
    });
    OnRewardedLoadFailed(GetError(code));
}

void MediationAdsWrapper::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int code) {
    engine::log::Error(kClass, "OnRewardedAdFailedToDisplayEvent", "adUnitId = {} error = {}", adUnitId,
                       code);
    // As for interstitials, loading starts again without a delay, and then the failure is reported
    // with the placement of the last show request.
    LoadRewardedAd(adUnitId);
    OnRewardedDisplayFailed(_currentRewardedPlacement, GetError(code));
}

void MediationAdsWrapper::OnRewardedAdDisplayedEvent(const std::string& adUnitId) {
    engine::log::Info(kClass, "OnRewardedAdDisplayedEvent", "adUnitId = {}", adUnitId);
    OnRewardedDisplayed(_currentRewardedPlacement);
}

void MediationAdsWrapper::OnRewardedAdClickedEvent(const std::string& adUnitId) {
    engine::log::Info(kClass, "OnRewardedAdClickedEvent", "adUnitId = {}", adUnitId);
    OnRewardedClicked(_currentRewardedPlacement);
}

void MediationAdsWrapper::OnRewardedAdDismissedEvent(const std::string& adUnitId) {
    engine::log::Info(kClass, "OnRewardedAdDismissedEvent", "adUnitId = {}", adUnitId);
    LoadRewardedAd(adUnitId);
    // Reported whether or not a reward was earned; the reward comes through
    // OnRewardedAdReceivedRewardEvent.
    OnRewardedClosed(_currentRewardedPlacement);
}

void MediationAdsWrapper::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId,
                                                          const Services::AdReward& reward) {
    engine::log::Info(kClass, "OnRewardedAdReceivedRewardEvent", "adUnitId = {} reward = {}", adUnitId,
                      reward.ToString());
    // The amount is passed on; the full reward text goes to the log alone.
    OnRewardedCompleted(_currentRewardedPlacement, reward.amount);
}

// --- Banner callbacks (any thread): logged only ---------------------------------------------------

void MediationAdsWrapper::OnBannerAdLoadedEvent(const std::string& adUnitId) {
    // The banner handlers leave _isBannerShowing alone; it changes with ShowBannerAd and
    // HideBannerAd.
    engine::log::Info(kClass, "OnBannerAdLoadedEvent", "adUnitId = {}", adUnitId);
}

void MediationAdsWrapper::OnBannerAdLoadFailedEvent(const std::string& adUnitId, int) {
    engine::log::Error(kClass, "OnBannerAdLoadFailedEvent", "adUnitId = {}", adUnitId);
}

void MediationAdsWrapper::OnBannerAdExpandedEvent(const std::string& adUnitId) {
    engine::log::Info(kClass, "OnBannerAdExpandedEvent", "adUnitId = {}", adUnitId);
}

void MediationAdsWrapper::OnBannerAdClickedEvent(const std::string& adUnitId) {
    engine::log::Info(kClass, "OnBannerAdClickedEvent", "adUnitId = {}", adUnitId);
}

void MediationAdsWrapper::OnBannerAdCollapsedEvent(const std::string& adUnitId) {
    engine::log::Info(kClass, "OnBannerAdCollapsedEvent", "adUnitId = {}", adUnitId);
}

// --- Retries ----------------------------------------------------------------------------------------

void MediationAdsWrapper::DelayInvoke(float delay, std::function<void(const std::string&)> callback,
                                      std::string argument) {
    // Both callers run inside a ToMainThread action, so the routine is started on the main thread
    // and not on the network's.
    Tools::RoutinesController::Instance()->StartGlobalRoutine(
        DelayRoutine(delay, std::move(callback), std::move(argument)));
}

// The parameters are taken by value on purpose: a coroutine keeps its own copies across the wait,
// while references would point to objects that are gone when it resumes.
engine::Routine MediationAdsWrapper::DelayRoutine(float delay,
                                                  std::function<void(const std::string&)> callback,
                                                  std::string argument) {
    co_await engine::WaitSeconds{delay};
    // The callback runs once, after the wait; a further retry needs a new load failure.
    if (callback) callback(argument);
}

// Hands an action to the main thread; with no post_ set, the action is dropped.
void MediationAdsWrapper::ToMainThread(std::function<void()> action) const {
    // Taken on the network's thread while the wrapper lives; read on the main thread, which is
    // where the wrapper is destroyed.
    if (post_)
        post_([alive = guard_.Watch(), action = std::move(action)] {
            // Tested when the action runs, not when it is posted, so one still queued when the
            // wrapper is destroyed does nothing and its captured this is not used.
            if (alive) action();
        });
}

}  // namespace Corvane::Ads
