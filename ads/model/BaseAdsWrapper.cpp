/*
 * Sets the initialized flag before raising onInitialized, so listeners already see IsInitialized()
 * return true.
 */
#include "ads/model/BaseAdsWrapper.hpp"

#include "engine/log/Log.hpp"

namespace Corvane::Ads {

void BaseAdsWrapper::OnInitialized() {
    SetInitialized(true);
    engine::log::Info("BaseAdsWrapper", "OnInitialized", "name = {}", Name());
    onInitialized.Raise();
}

}  // namespace Corvane::Ads
