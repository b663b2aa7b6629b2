/*
 * Defines the event kinds and the table that pairs each one with its text. AnalyticsEventData
 * takes its EventName from the enum's name, and MetricsAnalyticsWrapper looks up its custom
 * actions by that text, so renaming an entry affects both.
 */
#pragma once
// The analytics events; the member name is the event name every service receives.

#include "engine/core/Enum.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Corvane::Analytics {

enum class EAnalyticsEvent : std::int32_t {
    NONE = 0,
    level_start = 1,
    level_complete = 2,
    level_failed = 3,
    use_trap = 4,
    ads_interstitial_start = 5,
    ads_interstitial_show = 6,
    ads_interstitial_complete = 7,
    ads_interstitial_failed = 8,
    ads_rewarded_start = 9,
    ads_rewarded_show = 10,
    ads_rewarded_complete = 11,
    ads_rewarded_skip = 12,
    ads_rewarded_failed = 13,
};

}  // namespace Corvane::Analytics

// Stands outside Corvane::Analytics because a specialization must be declared in a namespace that
// encloses the primary template.
template <>
struct engine::EnumNames<Corvane::Analytics::EAnalyticsEvent> {
    using E = Corvane::Analytics::EAnalyticsEvent;
    // The size is written by hand: a fifteenth event needs its own row and 15 here. With a row too
    // few, the last element would silently be NONE with an empty name; a row too many doesn't
    // compile.
    static constexpr std::array<std::pair<E, std::string_view>, 14> values{{
        {E::NONE, "NONE"},
        {E::level_start, "level_start"},
        {E::level_complete, "level_complete"},
        {E::level_failed, "level_failed"},
        {E::use_trap, "use_trap"},
        {E::ads_interstitial_start, "ads_interstitial_start"},
        {E::ads_interstitial_show, "ads_interstitial_show"},
        {E::ads_interstitial_complete, "ads_interstitial_complete"},
        {E::ads_interstitial_failed, "ads_interstitial_failed"},
        {E::ads_rewarded_start, "ads_rewarded_start"},
        {E::ads_rewarded_show, "ads_rewarded_show"},
        {E::ads_rewarded_complete, "ads_rewarded_complete"},
        {E::ads_rewarded_skip, "ads_rewarded_skip"},
        {E::ads_rewarded_failed, "ads_rewarded_failed"},
    }};
};
