// The ads controller: analytics for each step of a full-screen ad, game time held while one is on
// screen and given back on every ending, the rewarded cheat.
#include "AdsControllerFixture.hpp"
#include "engine/log/LogCapture.hpp"

#include <functional>

namespace Corvane::Ads::test {
namespace {

using Level = engine::log::Level;
using Strings = std::vector<std::string>;

class AdsControllerTest : public AdsControllerFixture {};

TEST_F(AdsControllerTest, AnInterstitialStopsGameTimeFromDisplayToCloseAndSendsItsEventsInOrder) {
    Ready();
    world.GetTime().timeScale = 0.5f;  // slowed down by something else before the ad
    std::vector<EAdResult> results;
    ASSERT_TRUE(
        controller.ShowInterstitial(EAdPlacement::I_DEFAULT, [&](EAdResult r) { results.push_back(r); }));
    // Both events are sent inside the show call, before the ad is displayed. The display adds none
    // of its own, as the final list shows.
    EXPECT_EQ(events, (Strings{"ads_interstitial_start", "ads_interstitial_show"}));
    adapter.OnInterstitialDisplayed(EAdPlacement::I_DEFAULT);
    Frames(2);
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(controller.IsGameTimeHeld());
    const double gameTime = world.GetTime().time;
    // The world is still stepped 30 times here. The time stands still because the scale is zero,
    // not because frames stop.
    Frames(30);
    EXPECT_EQ(world.GetTime().time, gameTime) << "no game time passes while the ad is up";
    adapter.OnInterstitialClosed(EAdPlacement::I_DEFAULT);
    Frames(2);
    EXPECT_EQ(TimeScale(), 0.5f) << "given back as it was";
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::COMPLETED});
    EXPECT_EQ(events,
              (Strings{"ads_interstitial_start", "ads_interstitial_show", "ads_interstitial_complete"}));
}

// One way for a displayed ad to end, or not. The step gets both adapter and controller, because
// two cases report nothing and only bring the app back. The expected scale is 1 where time is
// given back and 0 where it stays held.
struct Ending {
    const char* name;
    std::function<void(FakeAdsWrapper&, AdsController&)> end;
    float expectedScale;
};

class AdEndingTest : public AdsControllerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(AdEndingTest, GivesGameTimeBack) {
    Ready();
    ASSERT_TRUE(controller.ShowRewardedAd(EAdPlacement::R_DEFAULT, nullptr));
    // The fake does not derive this flag from its reports, so the test has to set and clear it
    // along with them.
    adapter.fullScreenShowing = true;
    adapter.OnRewardedDisplayed(EAdPlacement::R_DEFAULT);
    Frames(2);
    // Stops the case here if time was not held, since a scale of 1 at the end would then prove
    // nothing.
    ASSERT_EQ(TimeScale(), 0.0f);
    engine::log::ScopedLogCapture capture;
    GetParam().end(adapter, controller);
    Frames(2);
    EXPECT_EQ(TimeScale(), GetParam().expectedScale);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, AdEndingTest,
    ::testing::Values(Ending{"Closed",
                             [](FakeAdsWrapper& a, AdsController&) {
                                 a.fullScreenShowing = false;
                                 a.OnRewardedClosed(EAdPlacement::R_DEFAULT);
                             },
                             1.0f},
                      Ending{"FailedAfterDisplay",
                             [](FakeAdsWrapper& a, AdsController&) {
                                 a.fullScreenShowing = false;
                                 // A failure reported after the display must release the hold too,
                                 // just as a close does.
                                 a.OnRewardedDisplayFailed(EAdPlacement::R_DEFAULT, EAdError::INTERNAL_ERROR);
                             },
                             1.0f},
                      // The app lost focus and came back, and the ad was gone without a report.
                      Ending{"GoneWhenTheAppReturns",
                             [](FakeAdsWrapper& a, AdsController& c) {
                                 // The adapter sends no report here. The controller can learn that
                                 // the ad is gone only by asking the adapter when the app returns.
                                 a.fullScreenShowing = false;
                                 c.OnApplicationReturn();
                             },
                             1.0f},
                      // Came back to the ad still on screen: the game stays stopped.
                      Ending{"StillUpWhenTheAppReturns",
                             [](FakeAdsWrapper&, AdsController& c) { c.OnApplicationReturn(); }, 0.0f}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdsControllerTest, FocusComingBackReachesTheControllerThroughTheWorld) {
    controller.Initialize();  // start-up: watches for the app's return
    Ready();
    ASSERT_TRUE(controller.ShowInterstitial(EAdPlacement::I_DEFAULT, nullptr));
    // The fake's full-screen flag keeps its default of false, so on the app's return the ad counts
    // as gone and time is given back.
    adapter.OnInterstitialDisplayed(EAdPlacement::I_DEFAULT);
    Frames(2);
    ASSERT_EQ(TimeScale(), 0.0f);
    engine::log::ScopedLogCapture capture;
    world.NotifyAppFocus(false);
    world.NotifyAppFocus(true);
    // No frame is stepped after the focus change, so the scale has to be restored within the
    // notification itself.
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(capture.Contains(Level::Warning, "AdsController -> OnApplicationReturn"));
    // Pairs with the start-up call above. The fixture's destructor does not dispose the
    // controller, so a test that starts it has to.
    controller.LateDispose();
}

TEST_F(AdsControllerTest, ARewardedAdClosedBeforeItsRewardIsSkipped) {
    Ready();
    std::vector<EAdResult> results;
    ASSERT_TRUE(controller.ShowRewardedAd(EAdPlacement::R_HINT, [&](EAdResult r) { results.push_back(r); }));
    adapter.OnRewardedDisplayed(EAdPlacement::R_HINT);
    // No reward was reported before this close, so the result is CLOSED and analytics gets the
    // skip event where a rewarded view would send the complete event.
    adapter.OnRewardedClosed(EAdPlacement::R_HINT);
    Frames(3);
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::CLOSED});
    EXPECT_EQ(events, (Strings{"ads_rewarded_start", "ads_rewarded_show", "ads_rewarded_skip"}));
}

TEST_F(AdsControllerTest, ARewardedAdThatFailsToDisplayReportsTheFailureAndLeavesGameTimeAlone) {
    Ready();
    std::vector<EAdResult> results;
    ASSERT_TRUE(
        controller.ShowRewardedAd(EAdPlacement::R_DEFAULT, [&](EAdResult r) { results.push_back(r); }));
    // No display is reported first, so game time was never held and the scale stays at 1. The show
    // event is there all the same, because it follows the adapter's acceptance and not the
    // display.
    adapter.OnRewardedDisplayFailed(EAdPlacement::R_DEFAULT, EAdError::NO_LOADED);
    Frames(3);
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::DISPLAY_FAILED});
    EXPECT_EQ(events, (Strings{"ads_rewarded_start", "ads_rewarded_show", "ads_rewarded_failed"}));
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(AdsControllerTest, ARefusedShowLeavesOnlyTheStartEvent) {
    Ready();
    // The adapter is ready but turns the request down. The start event goes out before it is
    // asked, and the show event needs its yes.
    adapter.acceptShows = false;
    EXPECT_FALSE(controller.ShowInterstitial(EAdPlacement::I_DEFAULT, nullptr));
    // Readiness is checked ahead of the start event, so this second call adds nothing and the list
    // still holds one entry.
    adapter.interstitialReady = false;
    EXPECT_FALSE(controller.ShowInterstitial(EAdPlacement::I_DEFAULT, nullptr))
        << "not ready: not even a start";
    EXPECT_EQ(events, (Strings{"ads_interstitial_start"}));
}

TEST_F(AdsControllerTest, WithoutAnInitializedAdapterEveryQueryIsFalseAndNothingIsSent) {
    // The bridge knows the adapter, but the adapter is not up yet. The queries below are refused
    // for that reason alone.
    bridge.Initialize(adapter);
    EXPECT_FALSE(controller.IsInitialized());
    EXPECT_FALSE(controller.IsInterstitialReady(EAdPlacement::I_DEFAULT));
    EXPECT_FALSE(controller.ShowInterstitial(EAdPlacement::I_DEFAULT, nullptr));
    EXPECT_FALSE(controller.ShowRewardedAd(EAdPlacement::R_DEFAULT, nullptr));
    EXPECT_FALSE(controller.ShowBannerAd());
    // Even with readiness left out, the conditions refuse while the adapter is not initialized.
    EXPECT_FALSE(conditions.CanShowInterstitial(EAdPlacement::I_DEFAULT, false));
    EXPECT_FALSE(conditions.CanShowRewarded(EAdPlacement::R_DEFAULT, false));
    EXPECT_TRUE(events.empty());
    engine::log::ScopedLogCapture capture;
    // This late report passes through the bridge to the controller at once, without a frame, and
    // the same controller can show a banner straight after.
    adapter.BecomeInitialized();
    EXPECT_TRUE(capture.Contains(Level::Info, "AdsController -> OnInitialized"));
    EXPECT_TRUE(controller.ShowBannerAd());
    EXPECT_TRUE(controller.HideBannerAd());
}

TEST_F(AdsControllerTest, TheRewardedCheatCompletesAtOnceWithoutAnAdOrAnalytics) {
    Ready();
    // No real ad is available, so only the cheat can make the calls below succeed.
    adapter.rewardedReady = false;
    cheats.SetCheatRewardedAds(true);
    std::vector<EAdResult> results;
    EXPECT_TRUE(
        controller.ShowRewardedAd(EAdPlacement::R_DEFAULT, [&](EAdResult r) { results.push_back(r); }));
    // No frame has been stepped, so the callback ran before the show call returned. Callers must
    // be ready for a result that early.
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::COMPLETED}) << "synchronously";
    EXPECT_EQ(adapter.rewardedShows, 0);
    EXPECT_TRUE(events.empty());
    // The cheat also answers for readiness, so code that checks before showing is let through
    // although the adapter says no.
    EXPECT_TRUE(controller.IsRewardedAdReady(EAdPlacement::R_DEFAULT));
    EXPECT_TRUE(conditions.CanShowRewarded(EAdPlacement::R_DEFAULT, true));
}

TEST_F(AdsControllerTest, CheatsAreOnlyInForceWhileTheMenuOffersThem) {
    Ready();
    adapter.rewardedReady = false;
    cheats.SetCheatRewardedAds(true);
    cheats.SetDisableAds(true);
    cheats.SetOffered(false);  // the menu stopped being active: the switches go off
    EXPECT_FALSE(cheats.IsCheatRewardedAds());
    // With the cheat gone, the adapter's own answer counts again, and it has no rewarded ad ready.
    EXPECT_FALSE(controller.ShowRewardedAd(EAdPlacement::R_DEFAULT, nullptr));
    // The disable switch went off together with the rewarded cheat, so interstitials are allowed
    // again.
    EXPECT_TRUE(conditions.CanShowInterstitial(EAdPlacement::I_DEFAULT, true));
    cheats.SetDisableAds(true);
    EXPECT_FALSE(cheats.IsDisableAds()) << "not offered: cannot be switched on";
    // Withdrawing the offer clears the switches instead of pausing them, so offering them again
    // brings nothing back.
    cheats.SetOffered(true);
    EXPECT_FALSE(cheats.IsDisableAds()) << "offered again, still off until switched";
}

}  // namespace
}  // namespace Corvane::Ads::test
