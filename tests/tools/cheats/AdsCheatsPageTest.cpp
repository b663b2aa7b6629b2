// The developer menu's ads page drives the ads controller and the cheat switches.
#include "CheatsFixture.hpp"

#include "../../ads/FakeAdsWrapper.hpp"
#include "ads/AdsCheatsView.hpp"
#include "ads/AdsController.hpp"
#include "services/ads/AdMediationNetwork.hpp"
#include "tools/cheats/AdsCheatsPage.hpp"

#include <vector>

namespace Corvane::Tools::test {
namespace {

// Wires the page to a real controller, bridge and cheat view, with a fake only at the ad adapter.
// A tap in the menu therefore runs the whole path, and the adapter's counters show whether it
// arrived.
class AdsCheatsPageTest : public CheatsFixture {
  protected:
    AdsCheatsPageTest() : network(Services::AdNetworkSettings{}, scheduler) {
        // The adapter reports itself ready before the bridge and controller are connected, so the
        // tests start from initialized ads.
        adapter.BecomeInitialized();
        bridge.Initialize(adapter);
        controller.Initialize(view);
        controller.Initialize(bridge);
        controller.Initialize();  // the instance the page reaches
        page.Initialize(view);
        page.Initialize(network);
        // Comes last, when the page already has its view and network, because the manager is where
        // its drawing is hooked in.
        page.Initialize(Manager());
    }

  public:
    // The page lets go first, while the controller, view and manager it works with are still
    // alive.
    ~AdsCheatsPageTest() override {
        page.Dispose();
        controller.LateDispose();
    }

  protected:
    // The menu draws only its Show button until that is tapped, so the SDK tab can be reached only
    // in this order.
    void OpenSdkTab() {
        Manager().SetActive(true);
        ASSERT_TRUE(Tap("Show"));
        ASSERT_TRUE(Tap("SDK"));
        ASSERT_EQ(Manager().CurrentTab(), ECheatTab::SDK);
    }

    // Must precede the network, whose constructor is given it.
    std::shared_ptr<Services::ServiceScheduler> scheduler = Services::MakeSteppedScheduler();
    Services::AdMediationNetwork network;
    Ads::test::FakeAdsWrapper adapter;
    Ads::AdsBridge bridge;
    Ads::AdsCheatsView view;
    Ads::AdsController controller;
    Ads::AdsCheatsPage page;
};

TEST_F(AdsCheatsPageTest, ShowsAdsAndTheBannerWithoutAskingTheConditions) {
    OpenSdkTab();
    ASSERT_TRUE(Tap("Show Interstitial"));
    EXPECT_EQ(adapter.interstitialShows, 1);
    ASSERT_TRUE(Tap("Show Rewarded"));
    EXPECT_EQ(adapter.rewardedShows, 1);
    // In the debug GUI, text after ## belongs to a control's identity and is not displayed. It
    // sets this button apart from the menu's own Show.
    ASSERT_TRUE(Tap("Show##debugger"));
    EXPECT_TRUE(network.IsMediationDebuggerShown());
}

TEST_F(AdsCheatsPageTest, TheRewardedCheatMakesRewardedAdsCompleteAtOnce) {
    OpenSdkTab();
    ASSERT_TRUE(Tap("Cheat Rewarded Ads"));
    EXPECT_TRUE(view.IsCheatRewardedAds());
    std::vector<Ads::EAdResult> results;
    EXPECT_TRUE(controller.ShowRewardedAd(Ads::EAdPlacement::R_DEFAULT,
                                          [&](Ads::EAdResult r) { results.push_back(r); }));
    // The result is there as soon as ShowRewardedAd returns, and the adapter's count of 0 shows
    // that no ad was requested.
    EXPECT_EQ(results, std::vector<Ads::EAdResult>{Ads::EAdResult::COMPLETED});
    EXPECT_EQ(adapter.rewardedShows, 0);
}

TEST_F(AdsCheatsPageTest, TheSwitchesAreOnlyOfferedWhileTheMenuIsActive) {
    EXPECT_FALSE(view.IsOffered()) << "a release build's menu starts inactive";
    OpenSdkTab();
    EXPECT_TRUE(view.IsOffered());
    ASSERT_TRUE(Tap("Disable Interstitial Ads"));
    EXPECT_TRUE(view.IsDisableAds());
    // This is the menu's own button, not the ads switch tapped before it. Turning the menu off
    // must also clear the switch, or ads would stay disabled with no control left on screen.
    ASSERT_TRUE(Tap("Disable"));
    EXPECT_FALSE(view.IsOffered());
    EXPECT_FALSE(view.IsDisableAds()) << "switched off with the menu";
}

}  // namespace
}  // namespace Corvane::Tools::test
