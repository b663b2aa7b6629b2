// The bridge: one outcome per show request, reports moved to the main thread in order.
#include "ads/model/AdsBridge.hpp"

#include "FakeAdsWrapper.hpp"
#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"
#include "tools/MainThreadDispatcher.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::Ads::test {
namespace {

// What the bridge raised and delivered, in order, with the thread it happened on.
struct Journal {
    std::vector<std::string> lines;
    // Latches: one line added from another thread turns it false for the rest of the test.
    bool allOnMain = true;
    // Taken while the fixture is built, so "main" here means the thread that constructs the
    // fixture and runs the test body.
    std::thread::id main = std::this_thread::get_id();
    // Takes no lock, so calls must not overlap; the thread check records where a call came from
    // but does not guard `lines`.
    void Add(std::string line) {
        allOnMain = allOnMain && std::this_thread::get_id() == main;
        lines.push_back(std::move(line));
    }
};

class AdsBridgeTest : public ::testing::Test {
  protected:
    AdsBridgeTest() {
        // The result is dropped: the call is made for its effect, on the test's thread and before
        // a test starts a network thread.
        Tools::MainThreadDispatcher::Instance();
        bridge.onAdClosed.Add(this, [this](EAdType t, EAdPlacement p) {
            journal.Add(std::string("closed ") + std::string(engine::EnumName(t)) + " " +
                        std::string(engine::EnumName(p)));
        });
        // Leaves the placement out of the line, as the displayed handler does; only the close and
        // callback lines can prove which placement was reported.
        bridge.onAdDisplayFailed.Add(this, [this](EAdType t, EAdPlacement, EAdError e) {
            journal.Add(std::string("display failed ") + std::string(engine::EnumName(t)) + " " +
                        std::string(engine::EnumName(e)));
        });
        bridge.onAdDisplayed.Add(this, [this](EAdType t, EAdPlacement) {
            journal.Add(std::string("displayed ") + std::string(engine::EnumName(t)));
        });
    }
    // The callback copies `name`, so it outlives the caller's temporary string, but it writes
    // through `this` and must not run after the fixture is gone. Distinct names tell competing
    // requests apart in the journal.
    AdsBridge::ShowCallback Record(const std::string& name) {
        return [this, name](EAdPlacement p, EAdResult r) {
            journal.Add(name + " " + std::string(engine::EnumName(p)) + " " +
                        std::string(engine::EnumName(r)));
        };
    }
    // Adapter first, bridge second: the bridge meets an adapter that is already up. Tests of the
    // opposite order call the two steps themselves.
    void Ready() {
        adapter.BecomeInitialized();
        bridge.Initialize(adapter);
    }
    void Frame() { world.Step(1.0f / 60.0f); }

    // Members are destroyed in reverse order, so the bridge goes before the adapter it was handed
    // by reference, and the world goes last.
    engine::World world;
    FakeAdsWrapper adapter;
    AdsBridge bridge;
    Journal journal;
};

// A report the network gave is raised on the main thread later; a bridge gone by then is skipped.
TEST_F(AdsBridgeTest, AReportQueuedForABridgeThatHasGoneIsSkipped) {
    adapter.BecomeInitialized();
    // On the heap rather than the fixture's own bridge, so that it can be destroyed in the middle
    // of the test.
    auto gone = std::make_unique<AdsBridge>();
    gone->Initialize(adapter);
    int displayed = 0;
    gone->onAdDisplayed.Add(this, [&displayed](EAdType, EAdPlacement) { ++displayed; });
    std::thread network([&] { adapter.OnInterstitialDisplayed(EAdPlacement::I_DEFAULT); });
    network.join();
    // Without this guard the test could pass for the wrong reason: with nothing queued,
    // `displayed` would stay 0 anyway.
    ASSERT_GT(Tools::MainThreadDispatcher::Pending(), 0u);
    gone.reset();
    Frame();
    // An empty queue shows the report was taken off and dropped, not left waiting for a later
    // frame.
    EXPECT_EQ(Tools::MainThreadDispatcher::Pending(), 0u);
    EXPECT_EQ(displayed, 0);
}

TEST_F(AdsBridgeTest, AClosedInterstitialCompletesItsRequestOnceOnTheMainThreadBeforeTheCloseEvent) {
    Ready();
    ASSERT_TRUE(bridge.ShowAd(EAdType::INTERSTITIAL, EAdPlacement::I_DEFAULT, Record("cb")));
    std::thread network([&] { adapter.OnInterstitialClosed(EAdPlacement::I_DEFAULT); });
    network.join();
    EXPECT_TRUE(journal.lines.empty()) << "nothing happens before the main thread's next frame";
    Frame();
    // The second frame gives a duplicate delivery the chance to show up; the comparison of the
    // whole journal would then fail.
    Frame();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"cb I_DEFAULT COMPLETED", "closed INTERSTITIAL I_DEFAULT"}));
    EXPECT_TRUE(journal.allOnMain);
}

struct RewardedCase {
    const char* name;
    // Plays the network's part; the test calls it directly on its own thread.
    std::function<void(FakeAdsWrapper&)> reports;
    // The whole journal in order, so a missing, extra or swapped line fails the case.
    std::vector<std::string> expected;
};

class RewardedOutcomeTest : public AdsBridgeTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedOutcomeTest, EndsWithExactlyOneOutcome) {
    Ready();
    ASSERT_TRUE(bridge.ShowAd(EAdType::REWARDED, EAdPlacement::R_HINT, Record("cb")));
    GetParam().reports(adapter);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(journal.lines, GetParam().expected);
    // Once the outcome is out, later ends of the same ad deliver nothing more.
    journal.lines.clear();
    // With the request already ended, this reward may add no line. The failure after it still
    // raises its event but no "cb" line, so two reports leave one line.
    adapter.OnRewardedCompleted(EAdPlacement::R_HINT, 5);
    adapter.OnRewardedDisplayFailed(EAdPlacement::R_HINT, EAdError::UNKNOWN);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"display failed REWARDED UNKNOWN"}));
}

INSTANTIATE_TEST_SUITE_P(
    Reports, RewardedOutcomeTest,
    ::testing::Values(RewardedCase{"RewardThenClose",
                                   [](FakeAdsWrapper& a) {
                                       a.OnRewardedDisplayed(EAdPlacement::R_HINT);
                                       // The reward settles the request, so the callback line
                                       // comes before the close, and the close that follows raises
                                       // its event without a second outcome.
                                       a.OnRewardedCompleted(EAdPlacement::R_HINT, 5);
                                       a.OnRewardedClosed(EAdPlacement::R_HINT);
                                   },
                                   {"displayed REWARDED", "cb R_HINT COMPLETED", "closed REWARDED R_HINT"}},
                      RewardedCase{"CloseWithoutReward",
                                   [](FakeAdsWrapper& a) {
                                       a.OnRewardedDisplayed(EAdPlacement::R_HINT);
                                       // With no reward before it, the close itself decides the
                                       // outcome, and here the event comes before the callback,
                                       // the reverse of the rewarded case.
                                       a.OnRewardedClosed(EAdPlacement::R_HINT);
                                   },
                                   {"displayed REWARDED", "closed REWARDED R_HINT", "cb R_HINT CLOSED"}},
                      RewardedCase{"DisplayFailure",
                                   [](FakeAdsWrapper& a) {
                                       a.OnRewardedDisplayFailed(EAdPlacement::R_HINT, EAdError::NO_ADS);
                                   },
                                   {"display failed REWARDED NO_ADS", "cb R_HINT DISPLAY_FAILED"}},
                      // The outcome carries the placement the adapter reported, not the one asked for.
                      RewardedCase{
                          "ReportedPlacementWins",
                          [](FakeAdsWrapper& a) { a.OnRewardedCompleted(EAdPlacement::R_DEFAULT, 1); },
                          {"cb R_DEFAULT COMPLETED"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdsBridgeTest, ASecondRequestOfTheSameTypeReplacesTheFirstWhichIsNeverCalled) {
    Ready();
    ASSERT_TRUE(bridge.ShowAd(EAdType::INTERSTITIAL, EAdPlacement::I_DEFAULT, Record("first")));
    ASSERT_TRUE(bridge.ShowAd(EAdType::INTERSTITIAL, EAdPlacement::I_DEFAULT, Record("second")));
    adapter.OnInterstitialClosed(EAdPlacement::I_DEFAULT);
    // The first close uses up "second"; this one finds no request waiting, so it adds a close
    // event and no callback line.
    adapter.OnInterstitialClosed(EAdPlacement::I_DEFAULT);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"second I_DEFAULT COMPLETED", "closed INTERSTITIAL I_DEFAULT",
                                        "closed INTERSTITIAL I_DEFAULT"}));
}

TEST_F(AdsBridgeTest, RefusedRequestsKeepNothingAndAreNeverCalled) {
    // Before Initialize, every query answers false.
    EXPECT_FALSE(bridge.IsInitialized());
    EXPECT_FALSE(bridge.ShowAd(EAdType::INTERSTITIAL, EAdPlacement::I_DEFAULT, Record("early")));
    EXPECT_FALSE(bridge.IsAdReady(EAdType::INTERSTITIAL, EAdPlacement::I_DEFAULT));
    EXPECT_FALSE(bridge.ShowBannerAd());
    bridge.Initialize(adapter);
    EXPECT_FALSE(bridge.ShowAd(EAdType::INTERSTITIAL, EAdPlacement::I_DEFAULT, Record("uninitialized")));
    // A count of 0 shows the bridge turned the request down before reaching the adapter; the later
    // `acceptShows` refusal leaves a count of 1 because there the adapter was asked.
    EXPECT_EQ(adapter.interstitialShows, 0) << "an adapter that is not initialized is not asked";
    adapter.BecomeInitialized();

    EXPECT_FALSE(bridge.ShowAd(EAdType::NONE, EAdPlacement::DEFAULT, Record("none")));
    adapter.acceptShows = false;
    EXPECT_FALSE(bridge.ShowAd(EAdType::REWARDED, EAdPlacement::R_DEFAULT, Record("refused")));
    EXPECT_EQ(adapter.rewardedShows, 1);
    // These reports would fire any callback kept by mistake. The reward leaves no trace, as the
    // journal does not listen for one, so the close event is the single line expected.
    adapter.OnRewardedCompleted(EAdPlacement::R_DEFAULT, 1);
    adapter.OnInterstitialClosed(EAdPlacement::I_DEFAULT);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"closed INTERSTITIAL I_DEFAULT"}));
}

TEST_F(AdsBridgeTest, ReadinessFollowsTheTypeAndABannerCountsAsRewarded) {
    Ready();
    // The two flags are set to opposite values so that each answer reveals which one was read: the
    // banner's true can only match the rewarded flag.
    adapter.interstitialReady = false;
    adapter.rewardedReady = true;
    EXPECT_FALSE(bridge.IsAdReady(EAdType::INTERSTITIAL, EAdPlacement::I_DEFAULT));
    EXPECT_TRUE(bridge.IsAdReady(EAdType::REWARDED, EAdPlacement::R_DEFAULT));
    EXPECT_TRUE(bridge.IsAdReady(EAdType::BANNER, EAdPlacement::B_DEFAULT));
    EXPECT_FALSE(bridge.IsAdReady(EAdType::NONE, EAdPlacement::DEFAULT));
    EXPECT_TRUE(bridge.ShowBannerAd());
    EXPECT_TRUE(bridge.IsBannerAdShowing());
    EXPECT_TRUE(bridge.HideBannerAd());
}

TEST_F(AdsBridgeTest, AnAdapterAlreadyInitializedRaisesInitializedOnceDuringInitialize) {
    int raised = 0;
    // Subscribed before Initialize, because the event is raised inside that call; no frame is run
    // before the count is checked.
    bridge.onInitialized.Add(this, [&] { ++raised; });
    engine::log::ScopedLogCapture capture;
    adapter.BecomeInitialized();
    EXPECT_TRUE(capture.Contains(engine::log::Level::Info,
                                 "BaseAdsWrapper -> OnInitialized -> name = FakeAdsWrapper"));
    bridge.Initialize(adapter);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(bridge.IsInitialized());
}

TEST_F(AdsBridgeTest, InitializationReportedLaterIsRaisedOnTheReportingThreadAtOnce) {
    bridge.Initialize(adapter);
    // A default id equals no running thread's id, so the final check also fails if the event was
    // never raised.
    std::thread::id raisedOn;
    bridge.onInitialized.Add(this, [&] { raisedOn = std::this_thread::get_id(); });
    std::thread network([&] { adapter.BecomeInitialized(); });
    // Read before the join, since a joined thread object returns the default id.
    const auto networkId = network.get_id();
    network.join();
    EXPECT_EQ(raisedOn, networkId);
}

// Several network threads report the ends of the same request at once, round after round: each
// request still gets exactly one outcome, and every report reaches the main thread.
TEST_F(AdsBridgeTest, ReportsFromSeveralThreadsAtOnceGiveEachRequestExactlyOneOutcome) {
    Ready();
    constexpr int kRounds = 200;
    // Plain ints are enough because outcomes are delivered on the main thread, inside Frame.
    std::vector<int> outcomes(kRounds, 0);
    int closes = 0;
    // Keyed by `&closes`, as the fixture's own close handler is already registered under `this`.
    bridge.onAdClosed.Add(&closes, [&](EAdType, EAdPlacement) { ++closes; });
    for (int round = 0; round < kRounds; ++round) {
        // `round` is captured by value, so an outcome arriving late is still counted for the
        // request it belongs to.
        ASSERT_TRUE(bridge.ShowAd(EAdType::REWARDED, EAdPlacement::R_DEFAULT,
                                  [&outcomes, round](EAdPlacement, EAdResult) { ++outcomes[round]; }));
        std::vector<std::thread> network;
        // This thread and the next two race to end one request. Which result wins is left open;
        // the number of outcomes is what counts.
        network.emplace_back([&] { adapter.OnRewardedCompleted(EAdPlacement::R_DEFAULT, 1); });
        network.emplace_back([&] { adapter.OnRewardedClosed(EAdPlacement::R_DEFAULT); });
        network.emplace_back(
            [&] { adapter.OnRewardedDisplayFailed(EAdPlacement::R_DEFAULT, EAdError::UNKNOWN); });
        network.emplace_back([&] { adapter.OnInterstitialLoaded(); });
        // Even rounds drain while reports are still arriving; odd rounds drain after all four
        // threads have finished, so both timings are covered.
        if (round % 2 == 0) Frame();  // the main thread drains while the network reports
        // Joining before the last two frames puts all of the round's reports in before the final
        // drain, and keeps them from reaching the next round's request.
        for (auto& t : network) t.join();
        Frame();
        Frame();
    }
    // Exactly 1 catches both failures: 0 means a lost outcome, 2 or more a repeated one.
    for (int round = 0; round < kRounds; ++round) EXPECT_EQ(outcomes[round], 1) << "round " << round;
    // One close is reported per round, so 200 events are due even in rounds where another report
    // decided the outcome.
    EXPECT_EQ(closes, kRounds);
}

}  // namespace
}  // namespace Corvane::Ads::test
