#pragma once
/// Easing curves: they map the linear progress of a tween (0..1) to the share of the way from its
/// start to its end value. Each curve starts at 0 and ends at 1 (Flash with an even count ends at
/// 0); Back and Elastic leave the 0..1 range on the way.

#include "engine/core/Enum.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace engine::tween {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Runs back and forth between start and end `param` times in equal linear legs (default 2:
    /// out and back, so it ends where it started; an odd count ends at the end value).
    Flash,
};

/// A curve with its shape parameters.
struct EaseCurve {
    static constexpr float kDefault = std::numeric_limits<float>::quiet_NaN();

    Ease ease = Ease::OutQuad;
    /// Back: overshoot (default 1.70158, larger swings further). Elastic: amplitude (>= 1, default 1).
    /// Flash: number of legs (>= 1, default 2). NaN picks the default. Ignored by the other curves.
    float param = kDefault;
    /// Elastic: length of one oscillation as a share of the duration; 0 or less picks the default
    /// (0.3, or 0.45 for InOutElastic). Ignored by the other curves.
    float period = 0.0f;
};

/// The eased share for linear progress `t` (clamped to 0..1).
float Evaluate(const EaseCurve& curve, float t);
inline float Evaluate(Ease ease, float t) {
    return Evaluate(EaseCurve{ease}, t);
}

}  // namespace engine::tween

template <>
struct engine::EnumNames<engine::tween::Ease> {
    using E = engine::tween::Ease;
    static constexpr std::array<std::pair<E, std::string_view>, 32> values{{
        {E::Linear, "Linear"},           {E::InSine, "InSine"},
        {E::OutSine, "OutSine"},         {E::InOutSine, "InOutSine"},
        {E::InQuad, "InQuad"},           {E::OutQuad, "OutQuad"},
        {E::InOutQuad, "InOutQuad"},     {E::InCubic, "InCubic"},
        {E::OutCubic, "OutCubic"},       {E::InOutCubic, "InOutCubic"},
        {E::InQuart, "InQuart"},         {E::OutQuart, "OutQuart"},
        {E::InOutQuart, "InOutQuart"},   {E::InQuint, "InQuint"},
        {E::OutQuint, "OutQuint"},       {E::InOutQuint, "InOutQuint"},
        {E::InExpo, "InExpo"},           {E::OutExpo, "OutExpo"},
        {E::InOutExpo, "InOutExpo"},     {E::InCirc, "InCirc"},
        {E::OutCirc, "OutCirc"},         {E::InOutCirc, "InOutCirc"},
        {E::InBack, "InBack"},           {E::OutBack, "OutBack"},
        {E::InOutBack, "InOutBack"},     {E::InElastic, "InElastic"},
        {E::OutElastic, "OutElastic"},   {E::InOutElastic, "InOutElastic"},
        {E::InBounce, "InBounce"},       {E::OutBounce, "OutBounce"},
        {E::InOutBounce, "InOutBounce"}, {E::Flash, "Flash"},
    }};
};
