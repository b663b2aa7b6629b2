#pragma once
// The base of the ads config assets; an ad-network adapter takes the one made for it.

#include "engine/assets/Asset.hpp"

namespace Corvane::Ads {

class BaseAdsConfigs : public engine::DataAsset {
  public:
    ~BaseAdsConfigs() override = default;

  protected:
    BaseAdsConfigs() = default;
};

}  // namespace Corvane::Ads
