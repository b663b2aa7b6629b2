#pragma once
// The three ads switches of the developer menu's ads page. They are offered only while the menu is
// active: otherwise they read as off, and they are switched off when the menu stops being active,
// so a build whose menu was never opened never runs with one of them on. Held for the run only.

#include "engine/di/Hooks.hpp"
#include "tools/ECheatTab.hpp"

namespace Corvane::Ads {

class AdsCheatsView : public engine::di::IDisposable {
  public:
    static constexpr Tools::ECheatTab CheatTab = Tools::ECheatTab::SDK;

    /// Interstitials are refused by the show conditions.
    bool IsDisableAds() const { return offered_ && isDisableAds_; }
    /// Rewarded ads are refused by the show conditions (a direct show still works).
    bool IsDisableRewardedAds() const { return offered_ && isDisableRewardedAds_; }
    /// Rewarded ads complete at once without being shown.
    bool IsCheatRewardedAds() const { return offered_ && isCheatRewardedAds_; }

    /// The ads page: whether the menu offers the switches now; off clears them.
    void SetOffered(bool offered);
    bool IsOffered() const { return offered_; }
    /// The ads page's toggles; ignored while not offered.
    void SetDisableAds(bool value) { isDisableAds_ = offered_ && value; }
    void SetDisableRewardedAds(bool value) { isDisableRewardedAds_ = offered_ && value; }
    void SetCheatRewardedAds(bool value) { isCheatRewardedAds_ = offered_ && value; }

    void Dispose() override { SetOffered(false); }

  private:
    bool offered_ = false;
    bool isDisableAds_ = false;
    bool isDisableRewardedAds_ = false;
    bool isCheatRewardedAds_ = false;
};

inline void AdsCheatsView::SetOffered(bool offered) {
    offered_ = offered;
    if (offered) return;
    isDisableAds_ = false;
    isDisableRewardedAds_ = false;
    isCheatRewardedAds_ = false;
}

}  // namespace Corvane::Ads
