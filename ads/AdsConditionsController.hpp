#pragma once
// Whether the game may show an ad now: for interstitials a first level and two cooldowns read from
// the remote settings at every check, and the cheat switches. The cooldowns count on the app's
// monotonic clock from the last display (and from the controller's creation at start).

#include "ads/AdsCheatsView.hpp"
#include "ads/AdsController.hpp"
#include "engine/di/Hooks.hpp"
#include "engine/di/Inject.hpp"
#include "tools/MonotonicClock.hpp"
#include "tools/RemoteConfigController.hpp"

namespace Corvane::Ads {

class AdsConditionsController : public engine::di::IDisposable {
  public:
    using Injects = engine::di::Inject<AdsCheatsView, AdsController, Tools::RemoteConfigController>;

    /// `clock` gives seconds on a clock that never goes back (the app's unless replaced).
    explicit AdsConditionsController(Tools::MonotonicClock clock = Tools::MonotonicSeconds);

    bool CanShowInterstitial(EAdPlacement placement, bool checkLoaded) const;
    bool CanShowRewarded(EAdPlacement placement, bool checkLoaded) const;

    void Initialize(AdsCheatsView& adsCheatsView) { _adsCheatsView = &adsCheatsView; }
    /// Listens for displays, which start the cooldowns.
    void Initialize(AdsController& adsController);
    void Initialize(Tools::RemoteConfigController& remoteConfigController) {
        _remoteConfigController = &remoteConfigController;
    }
    void Dispose() override;

  private:
    // The names are the remote settings' keys.
    // NOLINTBEGIN(readability-identifier-naming)
    int cooldown_interstitial() const;
    int cooldown_rewarded() const;
    int start_show_interstitial() const;
    // NOLINTEND(readability-identifier-naming)
    void OnAdDisplayed(EAdType adType);

    Tools::MonotonicClock clock_;
    AdsCheatsView* _adsCheatsView = nullptr;
    AdsController* _adsController = nullptr;
    Tools::RemoteConfigController* _remoteConfigController = nullptr;
    double _interstitialShowTime;
    double _rewardedShowTime;
};

}  // namespace Corvane::Ads
