/*
 * Draws the ads page in immediate mode: each pass lays out the controls and acts at once on those
 * just used. Initialize with the manager registers Draw as a page and listens for the menu turning
 * on or off; Dispose undoes both. The other dependencies arrive through their own Initialize
 * overloads, so sections that need them check the pointer first.
 */
#include "tools/cheats/AdsCheatsPage.hpp"

#include "ads/AdsController.hpp"
#include "extensions/GUIExtensions.hpp"
#include "extensions/GUILayout.hpp"

#include <fmt/format.h>

#include <typeinfo>

namespace Corvane::Ads {

namespace {
using Extensions::GUI;
using Extensions::GUIExtensions;
using Extensions::GUILayout;
}  // namespace

void AdsCheatsPage::Initialize(Tools::CheatsManager& manager) {
    manager_ = &manager;
    // The type of AdsCheatsView is the page's key; Dispose must pass the same tab and type to
    // remove it.
    manager.AddCallback(
        AdsCheatsView::CheatTab, [this] { Draw(); }, typeid(AdsCheatsView));
    // Initializing again would otherwise leave two handlers, each reporting every change.
    manager.onActive.Remove(this);
    manager.onActive.Add(this, [this](bool active) { OnCheatsActive(active); });
    // The event tells only of later changes, so the present state is applied once here. It reaches
    // the view only if view_ is already set.
    OnCheatsActive(manager.IsActive());
}

void AdsCheatsPage::Dispose() {
    // The menu may be gone before this page is disposed, and then there is nothing to unregister
    // from.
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
        // The button is called first so that it is drawn even before the ads are initialized; with
        // the operands swapped, the short circuit would hide it.
        if (GUILayout::Button("Show") && ready) ads->ShowBannerAd();
        if (GUILayout::Button("Hide") && ready) ads->HideBannerAd();
    }
    if (view_ != nullptr) {
        GUIExtensions::VerticalLayout group;
        GUILayout::Label("Controls:");
        // GUI::changed is shared by the controls, so it is cleared before each toggle; a change
        // left over from one would also fire the next one's setter.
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
    DrawCadence();
    {
        GUIExtensions::VerticalLayout group;
        GUILayout::Label("Debugger:");
        GUIExtensions::HorizontalLayout row;
        if (GUILayout::Button("Show##debugger") && network_ != nullptr) network_->ShowMediationDebugger();
    }
}

void AdsCheatsPage::DrawCadence() {
    // Without the remote settings the whole block is left out, including the line about the show
    // conditions.
    if (remote_ == nullptr) return;
    using Key = Tools::ERemoteConfigKey;
    GUIExtensions::VerticalLayout group;
    GUILayout::Label(remote_->IsLoaded() ? "Cadence (remote settings of this run):"
                                         : "Cadence (no fresh remote settings):");
    for (const Key key : {Key::cooldown_interstitial, Key::cooldown_rewarded, Key::start_show_interstitial})
        GUILayout::Label(fmt::format("  {} = {}", engine::EnumName(key), remote_->GetInt(key, 0)));
    // Asked anew on every draw, so the answer follows the conditions while the page is open.
    if (conditions_ != nullptr)
        GUILayout::Label(conditions_->CanShowInterstitial(EAdPlacement::I_DEFAULT, true)
                             ? "  interstitial may show now: yes"
                             : "  interstitial may show now: no");
}

}  // namespace Corvane::Ads
