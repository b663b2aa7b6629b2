#pragma once
// The developer menu's ads page, under the SDK tab: show an interstitial or a rewarded ad (the
// show conditions are not asked), show and hide the banner, flip the three ads switches, and open
// the ad network's mediation debugger. It also shows the ad cadence the remote settings gave this
// run and whether the show conditions let an interstitial through now. It offers the switches only
// while the menu is active.

#include "ads/AdsCheatsView.hpp"
#include "ads/AdsConditionsController.hpp"
#include "engine/di/Hooks.hpp"
#include "engine/di/Inject.hpp"
#include "services/ads/AdMediationNetwork.hpp"
#include "tools/RemoteConfigController.hpp"
#include "tools/cheats/CheatsManager.hpp"

namespace Corvane::Ads {

class AdsCheatsPage : public engine::di::IDisposable {
  public:
    using Injects = engine::di::Inject<AdsCheatsView, Services::AdMediationNetwork, AdsConditionsController,
                                       Tools::RemoteConfigController, Tools::CheatsManager>;

    void Initialize(AdsCheatsView& view) { view_ = &view; }
    void Initialize(Services::AdMediationNetwork& network) { network_ = &network; }
    void Initialize(AdsConditionsController& conditions) { conditions_ = &conditions; }
    void Initialize(Tools::RemoteConfigController& remote) { remote_ = &remote; }
    /// Registers the page and follows whether the menu is active.
    void Initialize(Tools::CheatsManager& manager);
    void Dispose() override;

    void Draw();

  private:
    void OnCheatsActive(bool isActive);

    AdsCheatsView* view_ = nullptr;
    void DrawCadence();

    Services::AdMediationNetwork* network_ = nullptr;
    AdsConditionsController* conditions_ = nullptr;
    Tools::RemoteConfigController* remote_ = nullptr;
    engine::Handle<Tools::CheatsManager> manager_;
};

}  // namespace Corvane::Ads
