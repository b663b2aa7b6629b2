#pragma once
// An authored asset that composes the ads subsystem: the controller, the bridge, the ads config
// asset, one adapter over the local ad network (made here; the network must already be bound, the
// local services' installer does that), the show conditions and the cheat switches, in that order.
// The SDK key comes from the settings and is put on the config asset here.

#include "ads/BaseAdsConfigs.hpp"
#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetRef.hpp"
#include "engine/core/Fields.hpp"
#include "engine/di/Installer.hpp"

#include <string>

namespace Corvane::Ads {

class AdsInstaller : public engine::DataAsset, public engine::di::Installer {
  public:
    engine::AssetRef<BaseAdsConfigs> _mediationAdsConfigs;

    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_mediationAdsConfigs", &AdsInstaller::_mediationAdsConfigs));
    }

    /// The key from the settings (never logged).
    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }

    void InstallBindings(engine::di::Container& container) override;
    void Validate(engine::ContentErrors& errors) const override;

  private:
    std::string sdkKey_;
};

}  // namespace Corvane::Ads
