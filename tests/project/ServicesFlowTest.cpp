// The game's services as composed for a run: the ad network shown through the ads controller,
// game time held while an ad is up, and the analytics files the services write.
#include "BurglarStandIn.hpp"
#include "GameAppFixture.hpp"

#include "ads/AdsController.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/UIResultScreens.hpp"
#include "project/game/GameController.hpp"
#include "project/game/LevelsController.hpp"
#include "services/ads/AdMediationNetwork.hpp"
#include "services/ads/AdNetworkView.hpp"
#include "services/analytics/AttributionSdk.hpp"
#include "services/analytics/EngineAnalyticsService.hpp"
#include "services/analytics/MetricsSdk.hpp"
#include "services/analytics/SocialSdk.hpp"

#include <fstream>
#include <string>
#include <vector>

namespace Corvane::Project {
namespace {

// Returns the string under `key` from the lines of `file`, in file order, so callers can compare
// whole sequences. Parsing runs with exceptions off: a malformed line becomes a discarded value,
// which is not an object and is skipped, as is an object without `key`. A file that cannot be
// opened gives an empty list, because the first getline already fails. The value under `key` has
// to be a string, or get throws.
std::vector<std::string> Events(const std::filesystem::path& file, const char* key) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_object() && json.contains(key)) out.push_back(json[key].get<std::string>());
    }
    return out;
}

class ServicesFlowTest : public GameAppFixture {
  protected:
    void StartWithKey() {
        // Set before Start so that the run begins with them. The one-second reward is what the
        // frame counts in the rewarded test are built on.
        options.serviceSettings = {"ads.sdk_key=test-key", "ads.reward_seconds=1"};
        Start();
        ASSERT_GT(StepUntilScene(kGameSceneIndex), 0);
        // The scene can be up before an ad has loaded, and the tests assert that showing one
        // succeeds, so readiness is awaited here.
        ASSERT_TRUE(StepUntil([] {
            return Ads::AdsController::Instance()->IsInterstitialReady(Ads::EAdPlacement::I_DEFAULT);
        }));
    }
    Services::AdMediationNetwork& Network() { return *Resolve<Services::AdMediationNetwork>(); }
    // Looked up afresh on every call and dereferenced unchecked, so an active view has to exist
    // when this is called.
    Services::AdNetworkView& View() { return *world->FindFirstActive<Services::AdNetworkView>(); }
};

TEST_F(ServicesFlowTest, AnInterstitialShownFromTheControllerStopsTheGameUntilItsCloseButton) {
    StartWithKey();
    std::vector<Ads::EAdResult> results;
    ASSERT_TRUE(Ads::AdsController::Instance()->ShowInterstitial(
        Ads::EAdPlacement::I_DEFAULT, [&](Ads::EAdResult r) { results.push_back(r); }));
    Step(3);
    EXPECT_TRUE(View().IsFullScreenAdShown());
    EXPECT_EQ(world->GetTime().timeScale, 0.0f);
    // Closes the ad through its button's own click event, which also covers the wiring from the
    // button to the network; the rewarded test closes through the network instead.
    View().CloseButtonObject()->GetComponent<engine::ui::Button>()->onClick.Raise();
    Step(3);
    EXPECT_FALSE(View().IsFullScreenAdShown());
    EXPECT_EQ(world->GetTime().timeScale, 1.0f);
    // Comparing the whole list also catches a callback that fires twice.
    EXPECT_EQ(results, std::vector<Ads::EAdResult>{Ads::EAdResult::COMPLETED});
    Step(300);  // every analytics service is ready by now
    // The list is compared in full, so a repeated, extra or reordered event fails too. Its
    // level_start comes from the level that began while StartWithKey waited.
    EXPECT_EQ(Events(dataDir / Services::AttributionSdk::kFileName, "event_name"),
              (std::vector<std::string>{"level_start", "ads_interstitial_start", "ads_interstitial_show",
                                        "ads_interstitial_complete"}));
}

TEST_F(ServicesFlowTest, ARewardedAdCountsDownToItsRewardAndTheBannerShowsAtItsAnchor) {
    StartWithKey();
    std::vector<Ads::EAdResult> results;
    ASSERT_TRUE(Ads::AdsController::Instance()->ShowRewardedAd(
        Ads::EAdPlacement::R_DEFAULT, [&](Ads::EAdResult r) { results.push_back(r); }));
    Step(2);
    EXPECT_EQ(View().CountdownText(), "Reward in 1");
    // With the 2 frames above this makes 64 frames of 1/60 s, about 1.07 s, just past the
    // one-second countdown.
    Step(62);
    EXPECT_EQ(View().CountdownText(), "Reward granted: coins x 1");
    Network().CloseFullScreenAd();
    Step(3);
    EXPECT_EQ(results, std::vector<Ads::EAdResult>{Ads::EAdResult::COMPLETED});
    EXPECT_TRUE(Ads::AdsController::Instance()->ShowBannerAd());
    Step(2);
    EXPECT_TRUE(View().IsBannerShown());
    auto* rect = View().BannerObject()->GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0.5f, 0.0f)) << "bottom centre, as the ads config says";
}

// A level played to its end and continued: every enabled analytics file has level_complete, then
// the next level's level_start.
TEST_F(ServicesFlowTest, AFinishedLevelReachesEveryAnalyticsFileBeforeTheNextLevelStart) {
    startLevel = kFirstPlayLevel;  // the first authored level, after the tutorials
    Start();
    ASSERT_GT(StepUntilScene(kGameSceneIndex), 0);
    BurglarStandIn burglar(*world);
    auto& levels = *world->FindFirstActive<Game::LevelsController>();
    auto& game = *world->FindFirstActive<Game::GameController>();
    ASSERT_TRUE(StepUntil([&] {
        auto* level = levels.GetCurrentLevelItem();
        // Level and stage are null until they are built, so the pointers are tested before
        // anything is asked of them. Loading has to be over as well, since an active stage alone
        // does not prove that.
        return level != nullptr && level->GetCurrentStageItem() != nullptr &&
               level->GetCurrentStageItem()->IsActive() && !game.IsLoading();
    }));
    Game::LevelStageItem& stage = *levels.GetCurrentLevelItem()->GetCurrentStageItem();
    burglar.Enter(stage);
    // These 50 coins are the amount expected back in the level_complete event at the end.
    burglar.Take(stage, 50);
    burglar.Leave(stage);
    ASSERT_TRUE(levels.GetCurrentLevelItem()->IsComplete());
    auto& complete = *world->FindFirstActive<Pilfero::Game::UI::UILevelCompleteScreen>();
    ASSERT_TRUE(StepUntil([&] { return complete.IsVisible(); }));
    Step(90);
    complete.OnContinueButtonClick();
    // Waiting for the new index as well as the end of loading matters: before the switch begins,
    // IsLoading may still be false for the old level.
    ASSERT_TRUE(
        StepUntil([&] { return levels.GetCurrentLevelIndex() == kFirstPlayLevel + 1 && !game.IsLoading(); }));
    Step(300);  // the slowest service is ready after three seconds

    const std::vector<std::string> expected{"level_start", "level_complete", "level_start"};
    EXPECT_EQ(Events(dataDir / Services::MetricsSdk::kFileName, "event"), expected);
    EXPECT_EQ(Events(dataDir / Services::AttributionSdk::kFileName, "event_name"), expected);
    EXPECT_EQ(Events(dataDir / Services::SocialSdk::kFileName, "app_event"), expected);
    EXPECT_EQ(Events(dataDir / Services::EngineAnalyticsService::kFileName, "custom_event"), expected);

    // Reads the raw lines, because Events returns names without their data. The second line is
    // taken to be level_complete, which relies on one event per line and on the order checked just
    // above.
    std::ifstream in(dataDir / Services::EngineAnalyticsService::kFileName);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    const auto line = nlohmann::json::parse(second);
    EXPECT_EQ(line["event_data"]["level_number"], kFirstPlayLevel);
    EXPECT_EQ(line["event_data"]["coins"], 50);
    EXPECT_TRUE(line["event_data"]["time"].is_number_integer());
}

}  // namespace
}  // namespace Corvane::Project
