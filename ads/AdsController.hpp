#pragma once
// The ads subsystem's face towards the game: readiness, showing interstitial, rewarded and banner
// ads, analytics for every step of a full-screen ad, and game time held at 0 while one covers the
// screen. The hold ends on every way a displayed ad ends: closed, failed to display, or gone when
// the app comes back; game time then returns to the scale it had before. Main thread only.

#include "ads/AdsCheatsView.hpp"
#include "ads/model/AdsBridge.hpp"
#include "engine/core/Event.hpp"
#include "engine/di/Inject.hpp"
#include "tools/ContainerSingleton.hpp"
#include "tools/RemoteConfigController.hpp"

#include <functional>

namespace engine {
class World;
}

namespace Corvane::Ads {

class AdsController : public Tools::ContainerSingleton<AdsController> {
  public:
    using Injects = engine::di::Inject<AdsCheatsView, AdsBridge, Tools::RemoteConfigController>;
    using ResultCallback = std::function<void(EAdResult)>;

    engine::Event<> onInitialized;
    engine::Event<EAdType> onAdLoaded;
    engine::Event<EAdType, EAdError> onAdLoadFailed;
    engine::Event<EAdType> onAdDisplayed;
    engine::Event<EAdType, EAdError> onAdDisplayFailed;
    engine::Event<EAdType> onAdClosed;
    engine::Event<EAdType> onAdClicked;

    bool IsInitialized() const;
    bool IsInterstitialReady(EAdPlacement placement) const;
    /// True at once while the rewarded cheat is on.
    bool IsRewardedAdReady(EAdPlacement placement) const;
    /// `callback` (may be empty) gets the one outcome.
    bool ShowInterstitial(EAdPlacement placement, ResultCallback callback);
    bool ShowRewardedAd(EAdPlacement placement, ResultCallback callback);
    bool ShowBannerAd();
    bool HideBannerAd();

    /// Start-up: registers the instance and starts watching for the app's return.
    void Initialize() override;
    void Initialize(AdsCheatsView& adsCheatsView) { _adsCheatsView = &adsCheatsView; }
    /// Listens to the bridge's seven events; initialized at once when the adapter already is.
    void Initialize(AdsBridge& adsBridge);
    void Initialize(Tools::RemoteConfigController& remoteConfigController) {
        _remoteConfigController = &remoteConfigController;
    }

    AdsBridge* GetAdsBridge() const { return _adsBridge; }
    AdsCheatsView* GetAdsCheatsView() const { return _adsCheatsView; }
    /// Game time is held at 0 for an ad on screen.
    bool IsGameTimeHeld() const { return hold_.active; }
    /// The app came back: a hold whose ad is no longer on screen ends.
    void OnApplicationReturn();

  protected:
    virtual void OnAdLoaded(EAdType adType) { onAdLoaded.Raise(adType); }
    virtual void OnAdLoadFailed(EAdType adType, EAdError error) { onAdLoadFailed.Raise(adType, error); }
    virtual void OnAdDisplayed(EAdType adType, EAdPlacement placement);
    virtual void OnAdDisplayFailed(EAdType adType, EAdPlacement placement, EAdError error);
    virtual void OnAdClosed(EAdType adType, EAdPlacement placement);
    virtual void OnAdClicked(EAdType adType, EAdPlacement) { onAdClicked.Raise(adType); }

  private:
    struct TimeHold {
        bool active = false;
        float previousScale = 1.0f;
    };
    void OnInitialized();
    bool HasInitializedAdapter() const;
    void HoldGameTime();
    void ReleaseGameTime();

    AdsCheatsView* _adsCheatsView = nullptr;
    AdsBridge* _adsBridge = nullptr;
    Tools::RemoteConfigController* _remoteConfigController = nullptr;  // kept; the conditions read it
    TimeHold hold_;
};

}  // namespace Corvane::Ads
