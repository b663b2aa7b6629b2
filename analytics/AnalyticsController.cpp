/*
 * Turns game and ad happenings into analytics events with typed parameters and passes them through
 * Send to the bridge. Level events carry the level number given by the caller, while trap and ad
 * events read it from the stored preferences.
 */
#include "analytics/AnalyticsController.hpp"

#include "tools/PrefsController.hpp"

#include <string>

namespace Corvane::Analytics {

namespace {
using P = EAnalyticsParameter;

// A null config gives 0, so level_id is still sent, but it then looks the same as a config whose
// index is 0.
std::int32_t ConfigIndex(const Project::Configs::LevelConfig* config) {
    return config != nullptr ? config->GetLevelIndex() : 0;
}

template <class E>
AnalyticsValue Name(E value) {
    // Copies the name into a string, so the value owns its text instead of holding a view.
    return std::string(engine::EnumName(value));
}
}  // namespace

std::int32_t AnalyticsController::StoredLevelIndex() {
    // Falls back to 0 when no level has been stored.
    return Tools::PrefsController::GetInt(Tools::EPrefsKey::player_level_current, 0);
}

void AnalyticsController::Send(EAnalyticsEvent event, AnalyticsParameters data) {
    // Without a bridge the event is dropped, not queued. The parameters become a present optional,
    // so even an empty set would not count as absent data.
    if (_analyticsBridge != nullptr) _analyticsBridge->SendEvent(event, data);
}

void AnalyticsController::level_start(std::int32_t levelId, const LevelConfig* levelConfig) {
    Send(EAnalyticsEvent::level_start, {{P::level_number, levelId}, {P::level_id, ConfigIndex(levelConfig)}});
}

void AnalyticsController::level_complete(std::int32_t levelId, const LevelConfig* levelConfig,
                                         std::int32_t levelTime, std::int32_t stolenCoins) {
    Send(EAnalyticsEvent::level_complete, {{P::level_number, levelId},
                                           {P::level_id, ConfigIndex(levelConfig)},
                                           {P::time, levelTime},
                                           {P::coins, stolenCoins}});
}

void AnalyticsController::level_failed(std::int32_t levelId, const LevelConfig* levelConfig,
                                       std::int32_t levelTime, std::int32_t stolenCoins,
                                       EGameFailedReason reason) {
    Send(EAnalyticsEvent::level_failed, {{P::level_number, levelId},
                                         {P::level_id, ConfigIndex(levelConfig)},
                                         {P::time, levelTime},
                                         {P::coins, stolenCoins},
                                         {P::reason, Name(reason)}});
}

void AnalyticsController::use_trap(EInteractiveItemId interactiveItemId) {
    Send(EAnalyticsEvent::use_trap,
         {{P::level_number, StoredLevelIndex()}, {P::type_trap, Name(interactiveItemId)}});
}

// The caller picks the event. With a stored level of 7 and R_HINT, the parameters are level_number
// 7 and placement "R_HINT".
void AnalyticsController::AdEvent(EAnalyticsEvent event, Ads::EAdPlacement placement) {
    Send(event, {{P::level_number, StoredLevelIndex()}, {P::placement, Name(placement)}});
}

// Adds the error's name to the same two parameters, for example "NO_ADS".
void AnalyticsController::AdEvent(EAnalyticsEvent event, Ads::EAdPlacement placement, Ads::EAdError error) {
    Send(event,
         {{P::level_number, StoredLevelIndex()}, {P::placement, Name(placement)}, {P::error, Name(error)}});
}

}  // namespace Corvane::Analytics
