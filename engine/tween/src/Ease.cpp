// The classic easing equations, written for progress t in 0..1.
#include "engine/tween/Ease.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// With this value InBack dips to about -0.1 near t = 0.42 before it rises.
constexpr float kDefaultOvershoot = 1.70158f;

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPower(float t, int n) {
    return Power(t, n);
}
// InPower turned by half a turn, 1 - InPower(1 - t). For n = 2 and t = 0.25 that is 1 - 0.5625 =
// 0.4375.
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
// The factors make both halves meet at 0.5: 2^(n-1) * 0.5^n = 0.5 on the left and 1 - 1^n * 0.5 =
// 0.5 on the right. For n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(2.0f - 2.0f * t, n) * 0.5f;
}

// Four parabola arcs that share the steepness k. As k = d * d, the first arc reaches 1 exactly at
// t = 1/d. Change k, d or an arc's offset alone and the arcs no longer join.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        // Centres t on the arc from 1/d to 2/d. At either end t is 0.5/d away, so k * t * t = 0.25
        // and the lift of 0.75 brings the arc to 1. The later arcs add 0.0625 and 0.015625 to
        // their lifts in the same way.
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// NaN marks a parameter that was not set, so 0 remains a usable value: it turns InBack into plain
// t * t * t.
float Overshoot(const EaseCurve& c) {
    return std::isnan(c.param) ? kDefaultOvershoot : c.param;
}

// Elastic curves: a sine wave of period p whose amplitude a grows (In) or decays (Out) exponentially.
struct Wave {
    float amplitude;
    float period;
    float shift;
};
// The amplitude is held at 1 or more because asin(1 / a) has no result below that. The shift makes
// the sine equal -1/a at time 0, so ElasticOut starts at 0 and ElasticIn ends at 1. With a = 1 and
// p = 0.3 the shift is p / 4 = 0.075.
Wave ElasticWave(const EaseCurve& c, float defaultPeriod) {
    const float a = (std::isnan(c.param) || c.param < 1.0f) ? 1.0f : c.param;
    const float p = c.period > 0.0f ? c.period : defaultPeriod;
    return {a, p, p / (2.0f * kPi) * std::asin(1.0f / a)};
}
float ElasticIn(float t, const Wave& w) {  // t is progress - 1, in -1..0
    return -(w.amplitude * std::exp2(10.0f * t) * std::sin((t - w.shift) * 2.0f * kPi / w.period));
}
float ElasticOut(float t, const Wave& w) {  // t is progress, in 0..1
    return w.amplitude * std::exp2(-10.0f * t) * std::sin((t - w.shift) * 2.0f * kPi / w.period) + 1.0f;
}

float Flash(float t, const EaseCurve& c) {
    const int legs = std::isnan(c.param) ? 2 : std::max(1, static_cast<int>(std::lround(c.param)));
    const float leg = t * static_cast<float>(legs);
    const int index = std::min(static_cast<int>(leg), legs);
    const float within = leg - static_cast<float>(index);
    return index % 2 == 0 ? within : 1.0f - within;
}

}  // namespace

float Evaluate(const EaseCurve& c, float t) {
    // Must come before the end checks below, which would force a result of 1 at t = 1 even for an
    // even number of legs.
    if (c.ease == Ease::Flash) return Flash(std::clamp(t, 0.0f, 1.0f), c);
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    // Makes the end exact for curves that only come near it: OutExpo alone would give 1 - 2^-10,
    // about 0.999.
    if (t >= 1.0f) return 1.0f;
    switch (c.ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                            : 0.5f * (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f);
        case Ease::InBack: {
            const float s = Overshoot(c);
            return t * t * ((s + 1.0f) * t - s);
        }
        case Ease::OutBack: {
            const float s = Overshoot(c);
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // The halving below would also halve the dip, so s is enlarged first. The default
            // becomes about 2.595, which dips to -0.2 before halving and -0.1 after it, as deep as
            // InBack.
            const float s = Overshoot(c) * 1.525f;
            const float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * u * u * ((s + 1.0f) * u - s);
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
        }
        case Ease::InElastic:
            return ElasticIn(t - 1.0f, ElasticWave(c, 0.3f));
        case Ease::OutElastic:
            return ElasticOut(t, ElasticWave(c, 0.3f));
        // The wave runs on u, twice as fast as t, so the period of 0.45 spans 0.225 of the
        // progress. Both halves give 0.5 at the middle.
        case Ease::InOutElastic: {
            const Wave w = ElasticWave(c, 0.45f);
            const float u = 2.0f * t;
            return u < 1.0f ? 0.5f * ElasticIn(u - 1.0f, w) : 0.5f * ElasticOut(u - 1.0f, w) + 0.5f;
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * InBounce(2.0f * t) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
        case Ease::Flash:
            break;  // handled above
    }
    return t;
}

}  // namespace engine::tween
