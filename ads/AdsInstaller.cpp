/*
 * Binds the ads objects into the container and reports an unset ads config through Validate;
 * binding itself skips an unset config and goes on with the rest.
 */
#include "ads/AdsInstaller.hpp"

#include "ads/AdsCheatsView.hpp"
#include "ads/AdsConditionsController.hpp"
#include "ads/AdsController.hpp"
#include "ads/MediationAdsConfigs.hpp"
#include "ads/MediationAdsWrapper.hpp"
#include "ads/model/AdsBridge.hpp"
#include "engine/di/Container.hpp"
#include "services/ads/AdMediationNetwork.hpp"

namespace Corvane::Ads {

void AdsInstaller::InstallBindings(engine::di::Container& container) {
    container.BindNew<AdsController>();
    container.BindNew<AdsBridge>();
    if (_mediationAdsConfigs) {
        // Of the config types, this one takes the SDK key; a different BaseAdsConfigs asset is
        // bound without it.
        if (auto* mediation = dynamic_cast<MediationAdsConfigs*>(_mediationAdsConfigs.Get()))
            mediation->SetSdkKey(sdkKey_);
        container.BindAsset(*_mediationAdsConfigs.Get());
    }
    // A missing network is a composition mistake: Resolve names it and stops.
    auto& network = container.Resolve<Services::AdMediationNetwork>();
    // Bound under the base type, so whatever asks for a BaseAdsWrapper gets this adapter.
    container.BindShared(std::make_shared<MediationAdsWrapper>(network)).As<BaseAdsWrapper>();
    container.BindNew<AdsConditionsController>();
    container.BindNew<AdsCheatsView>();
}

void AdsInstaller::Validate(engine::ContentErrors& errors) const {
    if (!_mediationAdsConfigs) errors.Add("/fields/_mediationAdsConfigs", "the ads configs must be set");
}

}  // namespace Corvane::Ads
