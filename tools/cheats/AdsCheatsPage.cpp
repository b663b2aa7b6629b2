#include "tools/cheats/AdsCheatsPage.hpp"

#include "ads/AdsController.hpp"
#include "extensions/GUIExtensions.hpp"
#include "extensions/GUILayout.hpp"

#include <typeinfo>

namespace Corvane::Ads {

namespace {
using Extensions::GUI;
using Extensions::GUIExtensions;
using Extensions::GUILayout;
}  // namespace

void AdsCheatsPage::Initialize(Tools::CheatsManager& manager) {
    manager_ = &manager;
    manager.AddCallback(
        AdsCheatsView::CheatTab, [this] { Draw(); }, typeid(AdsCheatsView));
    manager.onActive.Remove(this);
    manager.onActive.Add(this, [this](bool active) { OnCheatsActive(active); });
    OnCheatsActive(manager.IsActive());
}

void AdsCheatsPage::Dispose() {
    if (Tools::CheatsManager::HasInstance())
        if (auto* manager = manager_.Get()) {
            manager->RemoveCallback(AdsCheatsView::CheatTab, typeid(AdsCheatsView));
            manager->onActive.Remove(this);
        }
}

void AdsCheatsPage::OnCheatsActive(bool isActive) {
    if (view_ != nullptr) view_->SetOffered(isActive);
}

void AdsCheatsPage::Draw() {
    AdsController* ads = AdsController::Instance();
    GUIExtensions::VerticalLayout page("Box");
    {
        GUIExtensions::VerticalLayout group;
        GUILayout::Label("Ads:");
        if (GUILayout::Button("Show Interstitial")) ads->ShowInterstitial(EAdPlacement::I_DEFAULT, nullptr);
        if (GUILayout::Button("Show Rewarded")) ads->ShowRewardedAd(EAdPlacement::R_DEFAULT, nullptr);
    }
    {
        GUIExtensions::VerticalLayout group;
        GUILayout::Label("Banners:");
        GUIExtensions::HorizontalLayout row;
        const bool ready = ads->IsInitialized();
        if (GUILayout::Button("Show") && ready) ads->ShowBannerAd();
        if (GUILayout::Button("Hide") && ready) ads->HideBannerAd();
    }
    if (view_ != nullptr) {
        GUIExtensions::VerticalLayout group;
        GUILayout::Label("Controls:");
        GUI::changed = false;
        const bool disableAds = GUILayout::Toggle(view_->IsDisableAds(), "Disable Interstitial Ads");
        if (GUI::changed) view_->SetDisableAds(disableAds);
        GUI::changed = false;
        const bool disableRewarded = GUILayout::Toggle(view_->IsDisableRewardedAds(), "Disable Rewarded Ads");
        if (GUI::changed) view_->SetDisableRewardedAds(disableRewarded);
        GUI::changed = false;
        const bool cheatRewarded = GUILayout::Toggle(view_->IsCheatRewardedAds(), "Cheat Rewarded Ads");
        if (GUI::changed) view_->SetCheatRewardedAds(cheatRewarded);
    }
    {
        GUIExtensions::VerticalLayout group;
        GUILayout::Label("Debugger:");
        GUIExtensions::HorizontalLayout row;
        if (GUILayout::Button("Show##debugger") && network_ != nullptr) network_->ShowMediationDebugger();
    }
}

}  // namespace Corvane::Ads
