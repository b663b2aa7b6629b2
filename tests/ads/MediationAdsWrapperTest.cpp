// The adapter over the local ad network: start-up, reloads and back-off, placements, errors, banner.
#include "NetworkFixture.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace Corvane::Ads::test {
namespace {

using Level = engine::log::Level;
using Services::AdFormat;

// Pairs each network code with the error kind expected for it. Both 500 and 0 come out as UNKNOWN,
// so a code without a mapping of its own is never passed off as one of the specific kinds.
TEST(MediationAdsWrapperErrors, NetworkCodesMapOntoErrorKinds) {
    const std::vector<std::pair<int, EAdError>> table{
        {204, EAdError::NO_ADS},           {-1, EAdError::NETWORK_ERROR},
        {-2051, EAdError::BAD_CONNECTION}, {-5001, EAdError::NO_LOADED},
        {-5201, EAdError::INTERNAL_ERROR}, {-5601, EAdError::DESTROYED},
        {500, EAdError::UNKNOWN},          {0, EAdError::UNKNOWN}};
    for (const auto& [code, error] : table) EXPECT_EQ(MediationAdsWrapper::GetError(code), error) << code;
}

TEST(MediationAdsWrapperErrors, RetryDelaysDoubleUpToSixtyFourSeconds) {
    // Attempts count from 1, hence the index attempt - 1. Attempt 1 waits 2 s and attempt 6 waits
    // 64 s; attempts 7 and 8 would double to 128 and 256 but stay at 64.
    const std::vector<float> expected{2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt)
        EXPECT_FLOAT_EQ(MediationAdsWrapper::RetryDelay(attempt), expected[attempt - 1]) << attempt;
}

class MediationAdsWrapperTest : public NetworkFixture {};

TEST_F(MediationAdsWrapperTest, StartsWithTheKeyLoadsBothUnitsAndCreatesTheBanner) {
    engine::log::ScopedLogCapture capture;
    int initialized = 0;
    // Subscribed before Start() so that the event cannot slip by; the count of exactly 1 below
    // also rules out a repeated report.
    bridge.onInitialized.Add(this, [&] { ++initialized; });
    Start();
    // Start() only sets initialization going. The wrapper becomes ready while frames are stepped,
    // so anything that needs it has to come after Frames().
    EXPECT_FALSE(wrapper->IsInitialized());
    Frames(3);
    EXPECT_TRUE(wrapper->IsInitialized());
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(capture.Contains(Level::Info, "MediationAdsWrapper -> OnInitialize"));
    EXPECT_TRUE(
        capture.Contains(Level::Info, "BaseAdsWrapper -> OnInitialized -> name = MediationAdsWrapper"));
    // No test code asks for a load, so readiness here shows that initialization itself requested
    // both units.
    EXPECT_TRUE(wrapper->IsInterstitialReady(EAdPlacement::I_DEFAULT));
    EXPECT_TRUE(wrapper->IsRewardedAdReady(EAdPlacement::R_DEFAULT));
    const auto banner = network.CurrentBanner();
    EXPECT_TRUE(banner.created);
    // Creating the banner does not show it; that takes a separate ShowBannerAd().
    EXPECT_FALSE(banner.shown);
    EXPECT_EQ(banner.position, Services::BannerPosition::TopRight);
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(banner.backColor, (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    // The key must not reach the log. The capture was opened before Start(), so the start-up lines
    // are searched as well.
    for (const auto& line : capture.Lines()) EXPECT_EQ(line.find("test-key"), std::string::npos) << line;
}

TEST_F(MediationAdsWrapperTest, DisabledFormatsAreNeverLoadedAndRefusedAsNotReady) {
    // Switched off before Start(), because start-up decides which formats are set up.
    configs._isInterstitialAdEnable = false;
    configs._isBannerEnable = false;
    engine::log::ScopedLogCapture capture;
    Start();
    Frames(3);
    EXPECT_TRUE(capture.Contains(Level::Warning,
                                 "MediationAdsWrapper -> InitializeInterstitialAds -> isEnable = false"));
    EXPECT_TRUE(
        capture.Contains(Level::Warning, "MediationAdsWrapper -> InitializeBannerAds -> isEnable = false"));
    // Counts requests rather than fills, so zero means the network was never asked, not merely
    // that it had no ad.
    EXPECT_EQ(Loads(AdFormat::Interstitial), 0);
    EXPECT_FALSE(network.CurrentBanner().created);
    // A disabled format gets no error of its own: the show returns false and logs the same "Ad not
    // ready" as a unit that has not loaded.
    EXPECT_FALSE(wrapper->ShowInterstitial(EAdPlacement::I_DEFAULT));
    EXPECT_TRUE(capture.Contains(
        Level::Warning,
        "MediationAdsWrapper -> ShowInterstitial -> adUnitId = interstitial-unit error = Ad not ready"));
}

TEST_F(MediationAdsWrapperTest, WithoutAKeyOrWithAnotherConfigTheNetworkNeverStarts) {
    // Initialize() takes the base type, so a foreign configuration compiles and can only be turned
    // down at run time. The wrapper then stays uninitialized, and queries and shows simply return
    // false.
    struct OtherConfigs : BaseAdsConfigs {};
    OtherConfigs other;
    wrapper->Initialize(other);
    Frames(3);
    EXPECT_FALSE(wrapper->IsInitialized());
    EXPECT_FALSE(wrapper->IsInterstitialReady(EAdPlacement::I_DEFAULT));
    EXPECT_FALSE(wrapper->ShowRewardedAd(EAdPlacement::R_DEFAULT));

    configs.SetSdkKey("");
    engine::log::ScopedLogCapture capture;
    // The second case comes after the refused first attempt. This time the refusal comes from the
    // network, as the sender named in the warning shows, and the wrapper must again stay
    // uninitialized.
    Start();
    Frames(3);
    EXPECT_FALSE(wrapper->IsInitialized());
    EXPECT_TRUE(capture.Contains(Level::Warning, "AdMediationNetwork -> Initialize -> no SDK key is set"));
}

// Failed loads are retried after 2, 4, 8 ... seconds of game time; a fill resets the back-off, and
// a reload after a show waits for nothing.
TEST_F(MediationAdsWrapperTest, FailedLoadsBackOffAndAFillResetsTheBackOff) {
    // Leaves interstitials as the only format in play, so the fill rate below steers a single
    // back-off.
    configs._isRewardedAdEnable = false;
    configs._isBannerEnable = false;
    network.SetFillRate(0.0);
    engine::log::ScopedLogCapture capture;
    Start();
    const float dt = 0.05f;
    std::vector<double> loadTimes;
    // Steps one frame at a time and notes the game time whenever the load count has moved, so each
    // time is exact to about one 0.05 s frame; the 0.2 s tolerances absorb that. `until` is an
    // absolute game time, not a duration.
    auto watch = [&](double until) {
        while (world.GetTime().time < until) {
            const int before = Loads(AdFormat::Interstitial);
            Frames(1, dt);
            if (Loads(AdFormat::Interstitial) != before) loadTimes.push_back(world.GetTime().time);
        }
    };
    // Loads fall at about 0, 2, 6 and 14 s. Stopping at 15.5 s takes in the fourth and stays well
    // clear of the fifth, due at about 30 s.
    watch(15.5);
    ASSERT_EQ(loadTimes.size(), 4u) << "the first load, then retries after 2, 4 and 8 s";
    EXPECT_NEAR(loadTimes[1] - loadTimes[0], 2.0, 0.2);
    EXPECT_NEAR(loadTimes[2] - loadTimes[1], 4.0, 0.2);
    EXPECT_NEAR(loadTimes[3] - loadTimes[2], 8.0, 0.2);
    // The counter holds the failures in a row, and the next delay follows from it: after 4
    // failures, 2^4 = 16 s.
    EXPECT_EQ(wrapper->GetInterstitialRetryAttempt(), 4) << "four failures so far; the next waits 16 s";
    EXPECT_TRUE(capture.Contains(
        Level::Error,
        "MediationAdsWrapper -> OnInterstitialFailedEvent -> adUnitId = interstitial-unit error = 204"));

    // The retry due after 16 s fills.
    network.SetFillRate(1.0);
    // The retry is due at about 14 + 16 = 30 s, so 32 s leaves room for it to be sent and filled.
    watch(32.0);
    ASSERT_EQ(loadTimes.size(), 5u);
    EXPECT_NEAR(loadTimes[4] - loadTimes[3], 16.0, 0.2);
    EXPECT_EQ(wrapper->GetInterstitialRetryAttempt(), 0);
    ASSERT_TRUE(wrapper->IsInterstitialReady(EAdPlacement::I_DEFAULT));

    // Shown and closed: reloaded at once, which fails and backs off from 2 s again.
    network.SetFillRate(0.0);
    ASSERT_TRUE(wrapper->ShowInterstitial(EAdPlacement::I_DEFAULT));
    Frames(1, dt);
    network.CloseFullScreenAd();
    // The reload and its retry 2 s later fit into 2.5 s, while the next retry would need another 4
    // s. That makes 5 + 2 = 7 loads; had the back-off not been reset, the retry would fall outside
    // the window.
    watch(world.GetTime().time + 2.5);
    ASSERT_EQ(loadTimes.size(), 7u) << "the reload after the close, then one retry";
    EXPECT_NEAR(loadTimes[6] - loadTimes[5], 2.0, 0.2);
}

TEST_F(MediationAdsWrapperTest, TheSeventhAndLaterFailuresWaitSixtyFourSeconds) {
    configs._isInterstitialAdEnable = false;
    configs._isBannerEnable = false;
    network.SetFillRate(0.0);
    Start();
    std::vector<double> loadTimes;
    // The delays add up to 190 s, plus one second of slack. Loads fall at about 0, 2, 6, 14, 30,
    // 62, 126 and 190 s, which makes eight; a ninth would come at about 254 s.
    while (world.GetTime().time < 2 + 4 + 8 + 16 + 32 + 64 + 64 + 1) {
        const int before = Loads(AdFormat::Rewarded);
        Frames(1, 0.1f);
        if (Loads(AdFormat::Rewarded) != before) loadTimes.push_back(world.GetTime().time);
    }
    ASSERT_EQ(loadTimes.size(), 8u);
    // The first gap is the sixth delay, the last to be reached by doubling. The second gap is the
    // seventh, where the cap takes over from 128 s.
    EXPECT_NEAR(loadTimes[6] - loadTimes[5], 64.0, 0.3);
    EXPECT_NEAR(loadTimes[7] - loadTimes[6], 64.0, 0.3);
}

// A retry waits on the app-wide routine runner, which outlives the wrapper: once the wrapper has
// gone, the retry skips it instead of reloading through freed memory.
TEST_F(MediationAdsWrapperTest, ARetryDueAfterTheWrapperHasGoneSkipsIt) {
    configs._isRewardedAdEnable = false;
    configs._isBannerEnable = false;
    network.SetFillRate(0.0);
    Start();
    // Five frames are enough for the first load to be sent and to fail, yet far short of the 2 s
    // retry, so the wrapper is destroyed while that retry is pending.
    Frames(5);
    ASSERT_EQ(wrapper->GetInterstitialRetryAttempt(), 1) << "the first load failed; a retry waits 2 s";
    const int loads = Loads(AdFormat::Interstitial);
    wrapper.reset();
    // About three seconds at 60 frames a second, which carries the runner past the moment the
    // retry falls due.
    Frames(3 * 60);
    EXPECT_EQ(Loads(AdFormat::Interstitial), loads) << "no reload from a gone wrapper";
}

TEST_F(MediationAdsWrapperTest, TheBackOffWaitsGameTimeSoAStoppedGameHoldsIt) {
    configs._isRewardedAdEnable = false;
    network.SetFillRate(0.0);
    Start();
    Frames(5);
    const int loads = Loads(AdFormat::Interstitial);
    // Frames go on running at scale 0 but game time stands still, so a delay measured in real time
    // would run out here and raise the load count.
    world.GetTime().timeScale = 0.0f;
    Frames(300);  // five seconds of real time
    EXPECT_EQ(Loads(AdFormat::Interstitial), loads);
    world.GetTime().timeScale = 1.0f;
    // About 2.5 s of game time: enough for the 2 s retry, too little for the 4 s one after it,
    // hence exactly one more load.
    Frames(150);
    EXPECT_EQ(Loads(AdFormat::Interstitial), loads + 1);
}

TEST_F(MediationAdsWrapperTest, UnfilledLoadsReportTheMappedError) {
    std::vector<std::pair<EAdType, EAdError>> failures;
    bridge.onAdLoadFailed.Add(this, [&](EAdType t, EAdError e) { failures.emplace_back(t, e); });
    configs._isRewardedAdEnable = false;
    network.SetFillRate(0.0);
    Start();
    // Stays below the 2 s back-off, so the list can hold only the first failure and no retry's.
    Frames(5);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], std::make_pair(EAdType::INTERSTITIAL, EAdError::NO_ADS));
}

// A rewarded ad shown for R_HINT keeps R_HINT for all its reports, whatever is asked of the other
// format meanwhile.
TEST_F(MediationAdsWrapperTest, RewardedReportsCarryTheirOwnLatestPlacement) {
    Start();
    Frames(3);
    // Display, result and close all go into one list, so the comparison at the end checks their
    // order as well as their placements.
    std::vector<std::string> seen;
    bridge.onAdDisplayed.Add(this, [&](EAdType t, EAdPlacement p) {
        seen.push_back("displayed " + std::string(engine::EnumName(t)) + " " +
                       std::string(engine::EnumName(p)));
    });
    bridge.onAdClosed.Add(this, [&](EAdType t, EAdPlacement p) {
        seen.push_back("closed " + std::string(engine::EnumName(t)) + " " + std::string(engine::EnumName(p)));
    });
    engine::log::ScopedLogCapture capture;
    // Going through the bridge attaches a result callback to this request. The interstitial below
    // is asked of the wrapper directly and has none.
    ASSERT_TRUE(bridge.ShowAd(EAdType::REWARDED, EAdPlacement::R_HINT, [&](EAdPlacement p, EAdResult r) {
        seen.push_back("result " + std::string(engine::EnumName(p)) + " " + std::string(engine::EnumName(r)));
    }));
    // The network puts one full-screen ad up at a time: this one fails to display.
    EXPECT_TRUE(wrapper->ShowInterstitial(EAdPlacement::I_LEVEL_COMPLETE));
    Frames(3);
    // The countdown is still running after three frames, so no reward has been granted yet.
    // Closing only after it has run out is what makes the result COMPLETED.
    EXPECT_GT(network.CurrentFullScreenAd().rewardSecondsLeft, 0.0);
    Frames(70);  // past the one-second reward countdown
    network.CloseFullScreenAd();
    Frames(3);
    // The interstitial was accepted but failed to display, so it adds neither a "displayed" nor a
    // "closed" entry, and its I_LEVEL_COMPLETE does not replace R_HINT.
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed REWARDED R_HINT", "result R_HINT COMPLETED",
                                              "closed REWARDED R_HINT"}));
    EXPECT_TRUE(
        capture.Contains(Level::Info, "MediationAdsWrapper -> ShowRewardedAd -> adUnitId = rewarded-unit"));
    EXPECT_TRUE(capture.Contains(Level::Info,
                                 "MediationAdsWrapper -> OnRewardedAdReceivedRewardEvent -> adUnitId = "
                                 "rewarded-unit reward = coins x 1"));
    EXPECT_TRUE(capture.Contains(
        Level::Info, "MediationAdsWrapper -> OnRewardedAdDismissedEvent -> adUnitId = rewarded-unit"));
    EXPECT_TRUE(capture.Contains(Level::Error,
                                 "MediationAdsWrapper -> InterstitialFailedToDisplayEvent -> adUnitId = "
                                 "interstitial-unit error = -5201"));
}

TEST_F(MediationAdsWrapperTest, BannerShowsAndHidesOnlyOnChange) {
    Start();
    Frames(3);
    // The return value tells whether the call changed anything: repeating a show or a hide returns
    // false and leaves the banner as it was.
    EXPECT_TRUE(wrapper->ShowBannerAd());
    EXPECT_FALSE(wrapper->ShowBannerAd());
    EXPECT_TRUE(network.CurrentBanner().shown);
    EXPECT_TRUE(wrapper->IsBannerAdShowing());
    EXPECT_TRUE(wrapper->HideBannerAd());
    EXPECT_FALSE(wrapper->HideBannerAd());
    EXPECT_FALSE(network.CurrentBanner().shown);
}

// Runs the network with every display failing, while loads still fill, so ads become ready and
// then fail once shown.
class DisplayFailureTest : public NetworkFixture {
  protected:
    DisplayFailureTest() : NetworkFixture(Failing()) {}
    // Static because it runs while the base class is being constructed, before this object's own
    // part exists.
    static Services::AdNetworkSettings Failing() {
        auto s = QuickNetwork();
        s.displayFailRate = 1.0;
        return s;
    }
};

TEST_F(DisplayFailureTest, ARewardedDisplayFailureReloadsAtOnceAndReportsDisplayFailed) {
    Start();
    Frames(3);
    EXPECT_EQ(Loads(AdFormat::Rewarded), 1);
    std::vector<EAdResult> results;
    engine::log::ScopedLogCapture capture;
    // True means only that the request was accepted; the failure reaches the caller later, through
    // the callback.
    ASSERT_TRUE(bridge.ShowAd(EAdType::REWARDED, EAdPlacement::R_DEFAULT,
                              [&](EAdPlacement, EAdResult r) { results.push_back(r); }));
    Frames(3);
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::DISPLAY_FAILED});
    // Three frames are about 0.05 s, far below the shortest back-off of 2 s, so a second load by
    // now must have been immediate.
    EXPECT_EQ(Loads(AdFormat::Rewarded), 2) << "reloaded without a back-off";
    // The counter follows failed loads; a failed display does not raise it.
    EXPECT_EQ(wrapper->GetRewardedRetryAttempt(), 0);
    EXPECT_TRUE(capture.Contains(
        Level::Error,
        "MediationAdsWrapper -> OnRewardedAdFailedToDisplayEvent -> adUnitId = rewarded-unit error = -5201"));
}

}  // namespace
}  // namespace Corvane::Ads::test

namespace Corvane::Ads::test {
namespace {

// The network calls back on several threads of its own; the reward and the close of each rewarded
// ad race. Every request still ends with exactly one outcome, delivered on the main thread.
class ThreadedNetworkTest : public NetworkFixture {
  protected:
    ThreadedNetworkTest() : NetworkFixture(Racing(), Services::MakeThreadedScheduler("ads", 3)) {}
    static Services::AdNetworkSettings Racing() {
        auto s = QuickNetwork();
        // With no countdown the reward is due as soon as the ad is up, so it can arrive just
        // before or just after the close.
        s.rewardSeconds = 0.0;
        return s;
    }
    /// Steps frames until `done` holds, for at most ten seconds of wall time.
    template <class Done>
    bool Until(Done done) {
        // Measured by the wall clock, since the network's threads run in real time and not by
        // frames.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            Frames(1);
            // A short pause lets the network's threads get on between frames.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
};

TEST_F(ThreadedNetworkTest, EveryShowRequestEndsWithExactlyOneOutcomeOnTheMainThread) {
    configs._isBannerEnable = false;
    Start();
    ASSERT_TRUE(Until([&] { return wrapper->IsRewardedAdReady(EAdPlacement::R_DEFAULT); }));
    constexpr int kRounds = 40;
    // The callbacks write to these without a lock, which relies on the very rule under test:
    // outcomes arrive on the main thread.
    std::vector<int> outcomes(kRounds, 0);
    std::vector<EAdResult> results(kRounds, EAdResult::NONE);
    const auto main = std::this_thread::get_id();
    bool allOnMain = true;
    for (int round = 0; round < kRounds; ++round) {
        const bool rewarded = round % 2 == 0;
        const EAdType type = rewarded ? EAdType::REWARDED : EAdType::INTERSTITIAL;
        const EAdPlacement placement = rewarded ? EAdPlacement::R_DEFAULT : EAdPlacement::I_DEFAULT;
        // Each round has to wait for the reload that follows the previous show.
        ASSERT_TRUE(Until([&] { return bridge.IsAdReady(type, placement); })) << "round " << round;
        // `round` is captured by value, so a late second outcome would still be counted against
        // the round that caused it.
        ASSERT_TRUE(bridge.ShowAd(type, placement, [&, round](EAdPlacement, EAdResult r) {
            allOnMain = allOnMain && std::this_thread::get_id() == main;
            ++outcomes[round];
            results[round] = r;
        }));
        // The ad is up at once; the player closes it from another thread while the network grants
        // the reward and reports the display on its own threads.
        ASSERT_TRUE(network.IsFullScreenAdShowing());
        std::thread player([&] { network.CloseFullScreenAd(); });
        player.join();
        // Waits for the first outcome only; duplicates are looked for after the loop.
        ASSERT_TRUE(Until([&] { return outcomes[round] > 0; })) << "round " << round;
    }
    // Gives a late duplicate from the last rounds time to arrive before the counts are checked.
    Frames(10);
    for (int round = 0; round < kRounds; ++round) {
        EXPECT_EQ(outcomes[round], 1) << "round " << round;
        // Whether the reward or the close wins is left open, so the exact result is not fixed;
        // only a display failure is ruled out.
        EXPECT_NE(results[round], EAdResult::DISPLAY_FAILED) << "round " << round;
    }
    EXPECT_TRUE(allOnMain);
}

}  // namespace
}  // namespace Corvane::Ads::test
