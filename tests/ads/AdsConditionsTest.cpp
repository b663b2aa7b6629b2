// The show conditions: a first level and cooldowns from the remote settings, cheat switches.
#include "AdsControllerFixture.hpp"

namespace Corvane::Ads::test {
namespace {

class AdsConditionsTest : public AdsControllerFixture {};

TEST_F(AdsConditionsTest, WithNoRemoteValuesAnInterstitialMayShowFromTheFirstMoment) {
    Ready();
    // The last argument says whether the adapter's readiness counts. With true, the unready
    // adapter below turns the answer to false.
    EXPECT_TRUE(conditions.CanShowInterstitial(EAdPlacement::I_DEFAULT, true));
    adapter.interstitialReady = false;
    EXPECT_FALSE(conditions.CanShowInterstitial(EAdPlacement::I_DEFAULT, true));
    EXPECT_TRUE(conditions.CanShowInterstitial(EAdPlacement::I_DEFAULT, false)) << "readiness not asked";
}

TEST_F(AdsConditionsTest, AnInterstitialCooldownCountsFromTheLastDisplayAndItsEndPasses) {
    Ready();
    Remote(R"({"cooldown_interstitial": 30})");
    now += 30.0;  // the cooldown also counts from the start
    ASSERT_TRUE(conditions.CanShowInterstitial(EAdPlacement::I_DEFAULT, true));
    ASSERT_TRUE(controller.ShowInterstitial(EAdPlacement::I_DEFAULT, nullptr));
    adapter.OnInterstitialDisplayed(EAdPlacement::I_DEFAULT);
    // The frames deliver the display report but do not move the test's clock, so the time read
    // next is exactly when the cooldown began.
    Frames(2);
    const double shownAt = now;
    // With a cooldown of 30, 29.9 seconds after the display is still refused and 30.0 is allowed,
    // so the limit itself passes.
    now = shownAt + 29.9;
    EXPECT_FALSE(conditions.CanShowInterstitial(EAdPlacement::I_DEFAULT, true));
    now = shownAt + 30.0;
    EXPECT_TRUE(conditions.CanShowInterstitial(EAdPlacement::I_DEFAULT, true));
}

TEST_F(AdsConditionsTest, ARewardedDisplayHoldsBackInterstitialsButNeverRewardedAds) {
    Ready();
    // Only the rewarded cooldown is set, yet it is the interstitial that has to wait: refused 59
    // seconds after the rewarded display, allowed at 60.
    Remote(R"({"cooldown_rewarded": 60})");
    now += 60.0;
    ASSERT_TRUE(controller.ShowRewardedAd(EAdPlacement::R_DEFAULT, nullptr));
    adapter.OnRewardedDisplayed(EAdPlacement::R_DEFAULT);
    Frames(2);
    const double shownAt = now;
    now = shownAt + 59.0;
    EXPECT_FALSE(conditions.CanShowInterstitial(EAdPlacement::I_DEFAULT, true));
    EXPECT_TRUE(conditions.CanShowRewarded(EAdPlacement::R_DEFAULT, true));
    now = shownAt + 60.0;
    EXPECT_TRUE(conditions.CanShowInterstitial(EAdPlacement::I_DEFAULT, true));
}

TEST_F(AdsConditionsTest, InterstitialsWaitForTheFirstLevelFromTheRemoteSettings) {
    Ready();
    Remote(R"({"start_show_interstitial": 3})");
    Tools::PrefsController::SetInt(Tools::EPrefsKey::player_level_current, 2, true);
    // Moves the clock far ahead so that no cooldown can explain the refusal at level 2. Level 3
    // equals the setting and passes.
    now += 1e6;
    EXPECT_FALSE(conditions.CanShowInterstitial(EAdPlacement::I_DEFAULT, false));
    Tools::PrefsController::SetInt(Tools::EPrefsKey::player_level_current, 3, true);
    EXPECT_TRUE(conditions.CanShowInterstitial(EAdPlacement::I_DEFAULT, false));
}

TEST_F(AdsConditionsTest, TheSwitchesRefuseWhatTheyDisableButADirectShowStillWorks) {
    Ready();
    cheats.SetDisableAds(true);
    // Readiness is left out of the question, so the refusal can only come from the switch.
    EXPECT_FALSE(conditions.CanShowInterstitial(EAdPlacement::I_DEFAULT, false));
    cheats.SetDisableRewardedAds(true);
    EXPECT_FALSE(conditions.CanShowRewarded(EAdPlacement::R_DEFAULT, false));
    // The controller does not consult the show conditions. A caller that wants the switches
    // respected has to ask the conditions first.
    EXPECT_TRUE(controller.ShowRewardedAd(EAdPlacement::R_DEFAULT, nullptr));
}

}  // namespace
}  // namespace Corvane::Ads::test
