#pragma once
// The ad-mediation network's units and banner look. The SDK key is not authored here: it is a
// setting of the installation (ads.sdk_key in the data folder's services.json, or --service), set
// on the asset at start-up and never logged or shown.

#include "ads/BaseAdsConfigs.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Fields.hpp"
#include "services/ads/BannerPosition.hpp"

#include <string>
#include <string_view>
#include <tuple>

namespace Corvane::Ads {

class MediationAdsConfigs : public BaseAdsConfigs {
  public:
    static constexpr std::string_view kMenuPath = "Corvane/Configs/MediationAdsConfigs";
    static constexpr int kMenuOrder = 200;

    bool _isInterstitialAdEnable = true;
    std::string _interstitialAdUnitId;
    bool _isRewardedAdEnable = true;
    std::string _rewardedAdUnitId;
    bool _isBannerEnable = true;
    std::string _bannerAdUnitId;
    Services::BannerPosition _bannerPosition = Services::BannerPosition::BottomCenter;
    engine::Color _bannerBackColor{1.0f, 1.0f, 1.0f, 1.0f};

    static constexpr auto Fields() {
        using engine::Field;
        using C = MediationAdsConfigs;
        return std::make_tuple(
            Field("_isInterstitialAdEnable", &C::_isInterstitialAdEnable),
            Field("_interstitialAdUnitId", &C::_interstitialAdUnitId),
            Field("_isRewardedAdEnable", &C::_isRewardedAdEnable),
            Field("_rewardedAdUnitId", &C::_rewardedAdUnitId), Field("_isBannerEnable", &C::_isBannerEnable),
            Field("_bannerAdUnitId", &C::_bannerAdUnitId), Field("_bannerPosition", &C::_bannerPosition),
            Field("_bannerBackColor", &C::_bannerBackColor));
    }

    const std::string& GetSdkKey() const { return _sdkKey; }
    /// The key from the settings; see above.
    void SetSdkKey(std::string key) { _sdkKey = std::move(key); }
    bool IsInterstitialAdEnable() const { return _isInterstitialAdEnable; }
    const std::string& GetInterstitialAdUnitId() const { return _interstitialAdUnitId; }
    bool IsRewardedAdEnable() const { return _isRewardedAdEnable; }
    const std::string& GetRewardedAdUnitId() const { return _rewardedAdUnitId; }
    bool IsBannerEnable() const { return _isBannerEnable; }
    const std::string& GetBannerAdUnitId() const { return _bannerAdUnitId; }
    Services::BannerPosition GetBannerPosition() const { return _bannerPosition; }
    const engine::Color& GetBannerBackColor() const { return _bannerBackColor; }

    void Validate(engine::ContentErrors& errors) const override;

  private:
    std::string _sdkKey;
};

}  // namespace Corvane::Ads
