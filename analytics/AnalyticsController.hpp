/*
 * Gives game code one typed call per analytics event and passes the result on through a single
 * bridge pointer. The ad methods are inline and differ in the event constant they hand to a
 * private AdEvent overload; the level events and use_trap have bodies of their own. Initialize has
 * to run before an event is raised, because the bridge pointer is null until then.
 */
#pragma once
// One operation per analytics event: each assembles the event's parameters, in the order the
// services receive them, and hands the event to the bridge. The ad events and use_trap carry the
// stored current level index, read at the moment of the call. Main thread only.

#include "ads/model/EAdError.hpp"
#include "ads/model/EAdPlacement.hpp"
#include "analytics/AnalyticsBridge.hpp"
#include "engine/di/Inject.hpp"
#include "project/configs/EGameFailedReason.hpp"
#include "project/configs/EInteractiveItemId.hpp"
#include "project/configs/LevelConfig.hpp"
#include "tools/ContainerSingleton.hpp"

#include <cstdint>

namespace Corvane::Analytics {

class AnalyticsController : public Tools::ContainerSingleton<AnalyticsController> {
  public:
    using Injects = engine::di::Inject<AnalyticsBridge>;
    using ContainerSingleton::Initialize;
    using EGameFailedReason = Pilfero::Game::EGameFailedReason;
    using EInteractiveItemId = Pilfero::Game::EInteractiveItemId;
    using LevelConfig = Project::Configs::LevelConfig;

    // Stores only the address, so the bridge must outlive this controller, and a second call
    // simply replaces the pointer. The using-declaration above keeps the base's Initialize
    // visible, which this overload would otherwise hide.
    void Initialize(AnalyticsBridge& analyticsBridge) { _analyticsBridge = &analyticsBridge; }

    // The names are the events' wire names.
    // NOLINTBEGIN(readability-identifier-naming)
    void level_start(std::int32_t levelId, const LevelConfig* levelConfig);
    /// `levelTime` in whole seconds.
    void level_complete(std::int32_t levelId, const LevelConfig* levelConfig, std::int32_t levelTime,
                        std::int32_t stolenCoins);
    // Takes the same values as level_complete plus the reason, so a change to the shared arguments
    // belongs in both.
    void level_failed(std::int32_t levelId, const LevelConfig* levelConfig, std::int32_t levelTime,
                      std::int32_t stolenCoins, EGameFailedReason reason);
    void use_trap(EInteractiveItemId interactiveItemId);
    void ads_interstitial_start(Ads::EAdPlacement placement) {
        AdEvent(EAnalyticsEvent::ads_interstitial_start, placement);
    }
    void ads_interstitial_show(Ads::EAdPlacement placement) {
        AdEvent(EAnalyticsEvent::ads_interstitial_show, placement);
    }
    // The extra argument selects the three-parameter AdEvent, so the error travels together with
    // the placement.
    void ads_interstitial_failed(Ads::EAdPlacement placement, Ads::EAdError error) {
        AdEvent(EAnalyticsEvent::ads_interstitial_failed, placement, error);
    }
    void ads_interstitial_complete(Ads::EAdPlacement placement) {
        AdEvent(EAnalyticsEvent::ads_interstitial_complete, placement);
    }
    void ads_rewarded_start(Ads::EAdPlacement placement) {
        AdEvent(EAnalyticsEvent::ads_rewarded_start, placement);
    }
    void ads_rewarded_show(Ads::EAdPlacement placement) {
        AdEvent(EAnalyticsEvent::ads_rewarded_show, placement);
    }
    void ads_rewarded_failed(Ads::EAdPlacement placement, Ads::EAdError error) {
        AdEvent(EAnalyticsEvent::ads_rewarded_failed, placement, error);
    }
    void ads_rewarded_complete(Ads::EAdPlacement placement) {
        AdEvent(EAnalyticsEvent::ads_rewarded_complete, placement);
    }
    // Exists for rewarded ads only; interstitials have no skip event in EAnalyticsEvent.
    void ads_rewarded_skip(Ads::EAdPlacement placement) {
        AdEvent(EAnalyticsEvent::ads_rewarded_skip, placement);
    }
    // NOLINTEND(readability-identifier-naming)

  private:
    // Static, so it can't use the bridge or other instance state: the index has to come from
    // outside this object.
    static std::int32_t StoredLevelIndex();
    void AdEvent(EAnalyticsEvent event, Ads::EAdPlacement placement);
    void AdEvent(EAnalyticsEvent event, Ads::EAdPlacement placement, Ads::EAdError error);
    // Takes the list by value, so a caller can move a freshly built one in.
    void Send(EAnalyticsEvent event, AnalyticsParameters data);

    AnalyticsBridge* _analyticsBridge = nullptr;
};

}  // namespace Corvane::Analytics
