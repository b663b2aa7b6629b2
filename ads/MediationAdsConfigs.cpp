/*
 * Checks the authored ad units, reporting each problem under the path of its field.
 */
#include "ads/MediationAdsConfigs.hpp"

namespace Corvane::Ads {

void MediationAdsConfigs::Validate(engine::ContentErrors& errors) const {
    // A disabled format may leave its id empty. The checks are independent, so one pass can report
    // three errors.
    if (_isInterstitialAdEnable && _interstitialAdUnitId.empty())
        errors.Add("/fields/_interstitialAdUnitId", "must be set while interstitial ads are enabled");
    if (_isRewardedAdEnable && _rewardedAdUnitId.empty())
        errors.Add("/fields/_rewardedAdUnitId", "must be set while rewarded ads are enabled");
    if (_isBannerEnable && _bannerAdUnitId.empty())
        errors.Add("/fields/_bannerAdUnitId", "must be set while the banner is enabled");
}

}  // namespace Corvane::Ads
