/*
 * Decides whether an interstitial or a rewarded ad may be shown, from the ads controller's state,
 * the cheat switches, the player's level and the time since the last displays. Display events
 * write the two stored times, and the interstitial check reads both, so a rewarded ad also delays
 * the next interstitial. The rewarded check uses neither time.
 */
#include "ads/AdsConditionsController.hpp"

#include "tools/PrefsController.hpp"

namespace Corvane::Ads {

// Members initialise in declaration order, so clock_ is ready before the first time is read from
// it, and both cooldowns start from the same instant.
AdsConditionsController::AdsConditionsController(Tools::MonotonicClock clock)
    : clock_(std::move(clock)), _interstitialShowTime(clock_()), _rewardedShowTime(_interstitialShowTime) {}

void AdsConditionsController::Initialize(AdsController& adsController) {
    _adsController = &adsController;
    adsController.onAdDisplayed.Resubscribe<&AdsConditionsController::OnAdDisplayed>(this);
}

void AdsConditionsController::Dispose() {
    if (_adsController != nullptr)
        _adsController->onAdDisplayed.Remove<&AdsConditionsController::OnAdDisplayed>(this);
}

int AdsConditionsController::cooldown_interstitial() const {
    return _remoteConfigController != nullptr
               ? _remoteConfigController->GetInt(Tools::ERemoteConfigKey::cooldown_interstitial, 0)
               : 0;
}

int AdsConditionsController::cooldown_rewarded() const {
    return _remoteConfigController != nullptr
               ? _remoteConfigController->GetInt(Tools::ERemoteConfigKey::cooldown_rewarded, 0)
               : 0;
}

int AdsConditionsController::start_show_interstitial() const {
    return _remoteConfigController != nullptr
               ? _remoteConfigController->GetInt(Tools::ERemoteConfigKey::start_show_interstitial, 0)
               : 0;
}

bool AdsConditionsController::CanShowInterstitial(EAdPlacement placement, bool checkLoaded) const {
    if (_adsController == nullptr || !_adsController->IsInitialized()) return false;
    if (_adsCheatsView != nullptr && _adsCheatsView->IsDisableAds()) return false;
    // A missing level and a missing setting both count as 0, and 0 < 0 is false, so neither blocks
    // the ad.
    if (Tools::PrefsController::GetInt(Tools::EPrefsKey::player_level_current, 0) < start_show_interstitial())
        return false;
    const double now = clock_();
    // With a display at 100 and a cooldown of 30, the check refuses at 129.9 and passes at 130. A
    // cooldown of 0 does not hold the ad back.
    if (now < _interstitialShowTime + cooldown_interstitial()) return false;
    if (now < _rewardedShowTime + cooldown_rewarded()) return false;
    return !checkLoaded || _adsController->IsInterstitialReady(placement);
}

bool AdsConditionsController::CanShowRewarded(EAdPlacement placement, bool checkLoaded) const {
    if (_adsController == nullptr || !_adsController->IsInitialized()) return false;
    if (_adsCheatsView != nullptr && _adsCheatsView->IsDisableRewardedAds()) return false;
    return !checkLoaded || _adsController->IsRewardedAdReady(placement);
}

void AdsConditionsController::OnAdDisplayed(EAdType adType) {
    if (adType == EAdType::REWARDED)
        _rewardedShowTime = clock_();
    else if (adType == EAdType::INTERSTITIAL)
        _interstitialShowTime = clock_();
}

}  // namespace Corvane::Ads
