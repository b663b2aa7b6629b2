// The analytics events: parameters in order with their wire names, and the bridge's queue before
// any provider listens.
#include "analytics/AnalyticsBridge.hpp"
#include "analytics/AnalyticsController.hpp"

#include "engine/log/LogCapture.hpp"
#include "tools/PrefsController.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace Corvane::Analytics::test {
namespace {

using Level = engine::log::Level;

// "name{key=value,...}" for a compact comparison; "name" alone when there is no parameter map.
std::string Describe(const AnalyticsEventData& e) {
    std::string out = e.EventName;
    // An event without a map gives the bare name, while an empty map gives "name{}", so the two
    // cases stay apart in a comparison.
    if (!e.Data) return out;
    out += "{";
    for (const auto& [key, value] : *e.Data) {
        if (out.back() != '{') out += ",";
        out += key + "=" + Services::ToText(value);
        // The trailing apostrophe marks a text value. A level sent as the text "7" would read 7'
        // and fail against the expected 7, although both print the same digits.
        if (std::holds_alternative<std::string>(value)) out += "'";
    }
    return out + "}";
}

class AnalyticsEventsTest : public ::testing::Test {
  protected:
    AnalyticsEventsTest() {
        std::random_device rd;
        // The random suffix gives each test its own preferences file, so stored levels do not leak
        // between tests or parallel runs.
        prefs =
            std::filesystem::temp_directory_path() / ("pilfero-events-" + std::to_string(rd()) + ".sqlite");
        Tools::PrefsController::Open(prefs);
        controller.Initialize(bridge);
        // The listener is added before a test sends its first event, so events arrive directly and
        // none waits in the bridge's queue. The fixture itself is the subscription key.
        bridge.onEvent.Add(this, [this](const AnalyticsEventData& e) { sent.push_back(Describe(e)); });
    }

  public:
    ~AnalyticsEventsTest() override {
        // The preferences are closed before their file is deleted, since some platforms refuse to
        // remove a file that is still open.
        Tools::PrefsController::Close();
        std::filesystem::remove(prefs);
    }

  protected:
    std::filesystem::path prefs;
    AnalyticsBridge bridge;
    AnalyticsController controller;
    std::vector<std::string> sent;
};

TEST_F(AnalyticsEventsTest, EachOperationSendsItsParametersInOrderUnderTheirWireNames) {
    Project::Configs::LevelConfig config;
    config.SetLevelIndex(2);
    // The stored level 7 differs on purpose from the numbers 4 and 5 passed in below. The level
    // events must carry the number they are given, while the trap and ad events take the stored
    // one.
    Tools::PrefsController::SetInt(Tools::EPrefsKey::player_level_current, 7, true);
    using R = Pilfero::Game::EGameFailedReason;
    using T = Pilfero::Game::EInteractiveItemId;
    using Ads::EAdError;
    using Ads::EAdPlacement;
    controller.level_start(4, &config);
    controller.level_complete(4, &config, 95, 340);
    // Enum arguments such as the reason, the trap and the placement go out as the text of the
    // enumerator's name, so renaming an enumerator changes what the services receive.
    controller.level_failed(5, &config, 12, 30, R::BUSTED);
    controller.use_trap(T::TRAP_KILL_CATAPULT);
    controller.ads_interstitial_start(EAdPlacement::I_DEFAULT);
    controller.ads_interstitial_show(EAdPlacement::I_DEFAULT);
    controller.ads_interstitial_failed(EAdPlacement::I_LEVEL_COMPLETE, EAdError::NO_LOADED);
    controller.ads_interstitial_complete(EAdPlacement::I_DEFAULT);
    controller.ads_rewarded_start(EAdPlacement::R_HINT);
    controller.ads_rewarded_show(EAdPlacement::R_HINT);
    controller.ads_rewarded_failed(EAdPlacement::R_HINT, EAdError::NO_ADS);
    controller.ads_rewarded_complete(EAdPlacement::R_DEFAULT);
    controller.ads_rewarded_skip(EAdPlacement::R_DEFAULT);
    // One comparison of the whole list checks the event names, the order of the parameters, their
    // types through the apostrophe, and that each call sends exactly one event.
    EXPECT_EQ(sent,
              (std::vector<std::string>{
                  "level_start{level_number=4,level_id=2}",
                  "level_complete{level_number=4,level_id=2,time=95,coins=340}",
                  "level_failed{level_number=5,level_id=2,time=12,coins=30,reason=BUSTED'}",
                  "use_trap{level_number=7,type_trap=TRAP_KILL_CATAPULT'}",
                  "ads_interstitial_start{level_number=7,placement=I_DEFAULT'}",
                  "ads_interstitial_show{level_number=7,placement=I_DEFAULT'}",
                  "ads_interstitial_failed{level_number=7,placement=I_LEVEL_COMPLETE',error=NO_LOADED'}",
                  "ads_interstitial_complete{level_number=7,placement=I_DEFAULT'}",
                  "ads_rewarded_start{level_number=7,placement=R_HINT'}",
                  "ads_rewarded_show{level_number=7,placement=R_HINT'}",
                  "ads_rewarded_failed{level_number=7,placement=R_HINT',error=NO_ADS'}",
                  "ads_rewarded_complete{level_number=7,placement=R_DEFAULT'}",
                  "ads_rewarded_skip{level_number=7,placement=R_DEFAULT'}",
              }));
}

TEST_F(AnalyticsEventsTest, TheStoredLevelIndexIsReadAtTheMomentOfTheCall) {
    // With the key removed, the level is reported as 0 instead of the event being dropped or the
    // parameter left out.
    Tools::PrefsController::DeleteKey(Tools::EPrefsKey::player_level_current, true);
    controller.ads_rewarded_start(Ads::EAdPlacement::R_DEFAULT);
    // The same controller must pick up the new value without being initialized again; a level
    // remembered from the earlier call would still give 0.
    Tools::PrefsController::SetInt(Tools::EPrefsKey::player_level_current, 3, true);
    controller.use_trap(Pilfero::Game::EInteractiveItemId::TRAP_STUN_TOILET);
    EXPECT_EQ(sent, (std::vector<std::string>{"ads_rewarded_start{level_number=0,placement=R_DEFAULT'}",
                                              "use_trap{level_number=3,type_trap=TRAP_STUN_TOILET'}"}));
}

TEST(AnalyticsEventDataTest, AbsentValuesAreLeftOutAndNoMapMeansNoParameters) {
    using P = EAnalyticsParameter;
    // The middle parameter has no value. It is skipped altogether instead of being sent as a null,
    // so time moves up to index 1 and the map has two entries.
    const AnalyticsEventData withGap(
        EAnalyticsEvent::use_trap,
        AnalyticsParameters{{P::level_number, 1}, {P::error, std::nullopt}, {P::time, 2.5}});
    ASSERT_TRUE(withGap.Data);
    ASSERT_EQ(withGap.Data->size(), 2u);
    EXPECT_EQ(withGap.Data->at(0).first, "level_number");
    EXPECT_EQ(withGap.Data->at(1).first, "time");
    EXPECT_TRUE(std::holds_alternative<float>(withGap.Data->at(1).second)) << "a double goes as a float";
    // No map and an empty map are different states: the first leaves Data unset, the second sets
    // it to a map of size zero. Code that reads Data has to test for its presence first.
    const AnalyticsEventData bare(EAnalyticsEvent::level_start, std::nullopt);
    EXPECT_FALSE(bare.Data);
    const AnalyticsEventData empty(EAnalyticsEvent::level_start, AnalyticsParameters{});
    ASSERT_TRUE(empty.Data);
    EXPECT_TRUE(empty.Data->empty());
}

TEST(AnalyticsBridgeTest, EventsBeforeAnyListenerWaitAndLeaveInOrderAheadOfTheNextOne) {
    AnalyticsBridge bridge;
    engine::log::ScopedLogCapture capture;
    // Nobody is subscribed yet, so each of these three events is kept and logs one warning.
    bridge.SendEvent(EAnalyticsEvent::level_start, std::nullopt);
    bridge.SendEvent(EAnalyticsEvent::use_trap, std::nullopt);
    bridge.SendEvent(EAnalyticsEvent::level_failed, std::nullopt);
    EXPECT_EQ(capture.Count(Level::Warning), 3u);
    EXPECT_TRUE(capture.Contains(Level::Warning, "AnalyticsBridge -> CacheEvent -> event = use_trap"));
    EXPECT_EQ(bridge.CachedCount(), 3u);
    std::vector<std::string> got;
    // The address of the vector serves only as the subscription key here; the lambda does the
    // collecting.
    bridge.onEvent.Add(&got, [&](const AnalyticsEventData& e) { got.push_back(e.EventName); });
    EXPECT_TRUE(got.empty()) << "the waiting events leave with the next event, not on subscription";
    // This send finds a listener, so it first hands over the three waiting events and then its
    // own. If its own event went first, the listener would see a level completed before it
    // started.
    bridge.SendEvent(EAnalyticsEvent::level_complete, std::nullopt);
    EXPECT_EQ(got, (std::vector<std::string>{"level_start", "use_trap", "level_failed", "level_complete"}));
    EXPECT_EQ(bridge.CachedCount(), 0u);
    EXPECT_TRUE(capture.Contains(Level::Info, "AnalyticsBridge -> SendEvent -> event = level_complete"));
}

TEST(AnalyticsBridgeTest, NoneIsRefusedWithAnError) {
    AnalyticsBridge bridge;
    int got = 0;
    // A listener is present, so a count of zero means that the event was refused and not merely
    // put in the queue.
    bridge.onEvent.Add(&got, [&](const AnalyticsEventData&) { ++got; });
    engine::log::ScopedLogCapture capture;
    bridge.SendEvent(EAnalyticsEvent::NONE, std::nullopt);
    EXPECT_EQ(got, 0);
    EXPECT_TRUE(capture.Contains(Level::Error, "AnalyticsBridge -> SendEvent -> EAnalyticsEvent.NONE"));
}

}  // namespace
}  // namespace Corvane::Analytics::test
