/*
 * Checks the easing curves as pure functions from progress to eased value, with no tween or world
 * involved. Tests that walk the EnumNames<Ease> table hold each listed curve to the shared rules
 * for end points and names, while worked values, peaks and leg counts pin the shape of single
 * curves. Passing a bare Ease uses the default parameters; an EaseCurve can add one whose meaning
 * depends on the curve: overshoot, amplitude or number of legs.
 */
#include "engine/tween/Ease.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const auto& [ease, name] : EnumNames<Ease>::values) {
        if (ease == Ease::Flash) continue;  // ends at its start with the default count; see below
        SCOPED_TRACE(std::string(name));
        // EXPECT_EQ leaves no room for rounding, so curves built on sine or powers must still
        // return exactly 0 and 1 at the ends. NaN has to give 0, which a plain clamp would not do,
        // because comparisons with NaN are false and let it through.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << "progress is clamped";
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << "progress is clamped";
        EXPECT_EQ(Evaluate(ease, std::nanf("")), 0.0f);
    }
}

TEST(EaseTest, SymmetricCurvesPassTheMiddleAtHalf) {
    for (Ease ease : {Ease::Linear, Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                      Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic,
                      Ease::InOutBounce}) {
        SCOPED_TRACE(std::string(EnumName(ease)));
        EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-6f);
    }
}

struct Midpoint {
    Ease ease;
    float t;
    float expected;
};

class EaseMidpointTest : public ::testing::TestWithParam<Midpoint> {};

TEST_P(EaseMidpointTest, MatchesTheEquation) {
    EXPECT_NEAR(Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-5f);
}

// InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at 0.75 it is 1 - 2 * 0.25^2 = 0.875. In and Out
// forms mirror each other: InBack at 0.5 is 1 - 1.0876975, so it dips below 0.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseMidpointTest,
    ::testing::Values(Midpoint{Ease::Linear, 0.3f, 0.3f}, Midpoint{Ease::InQuad, 0.5f, 0.25f},
                      Midpoint{Ease::OutQuad, 0.5f, 0.75f}, Midpoint{Ease::InOutQuad, 0.25f, 0.125f},
                      Midpoint{Ease::InOutQuad, 0.75f, 0.875f}, Midpoint{Ease::InCubic, 0.5f, 0.125f},
                      Midpoint{Ease::OutCubic, 0.5f, 0.875f}, Midpoint{Ease::InQuart, 0.5f, 0.0625f},
                      Midpoint{Ease::OutQuint, 0.5f, 0.96875f}, Midpoint{Ease::InSine, 0.5f, 0.29289322f},
                      Midpoint{Ease::OutSine, 0.5f, 0.70710678f}, Midpoint{Ease::InExpo, 0.5f, 0.03125f},
                      Midpoint{Ease::OutExpo, 0.5f, 0.96875f}, Midpoint{Ease::OutCirc, 0.5f, 0.8660254f},
                      Midpoint{Ease::OutBounce, 0.5f, 0.765625f}, Midpoint{Ease::InBounce, 0.5f, 0.234375f},
                      Midpoint{Ease::OutBack, 0.5f, 1.0876975f}, Midpoint{Ease::InBack, 0.5f, -0.0876975f}));

// Samples 1001 points including both ends, so the result may lie slightly under the true maximum.
float Peak(const EaseCurve& curve) {
    float peak = -1e9f;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Evaluate(curve, static_cast<float>(i) / 1000.0f));
    return peak;
}

TEST(EaseTest, OvershootParameterWidensTheBackSwing) {
    const float standard = Peak({Ease::OutBack});
    EXPECT_GT(standard, 1.05f);
    EXPECT_GT(Peak({Ease::OutBack, 10.0f}), standard + 0.3f);
    EXPECT_NEAR(Peak({Ease::OutBack, 0.0f}), 1.0f, 1e-6f) << "no overshoot: plain cubic out";
}

TEST(EaseTest, ElasticSwingsPastTheEndAndAmplitudeScalesIt) {
    const float standard = Peak({Ease::OutElastic});
    EXPECT_GT(standard, 1.2f);
    EXPECT_GT(Peak({Ease::OutElastic, 2.0f}), standard);
    EXPECT_NEAR(Peak({Ease::OutElastic, 0.5f}), standard, 1e-6f) << "amplitudes below 1 act as 1";
}

TEST(EaseTest, FlashRunsBackAndForthInLegs) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 1.0f), 0.0f) << "two legs by default: out and back";
    const EaseCurve three{Ease::Flash, 3.0f};
    // Three legs last a third each, so 0.5 is the middle of the second leg, on its way from 1 back
    // to 0.
    EXPECT_NEAR(Evaluate(three, 0.5f), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(Evaluate(three, 1.0f), 1.0f) << "an odd count ends at the end value";
}

TEST(EaseTest, NamesRoundTripForContent) {
    for (const auto& [ease, name] : EnumNames<Ease>::values) EXPECT_EQ(EnumFromName<Ease>(name), ease);
    EXPECT_FALSE(EnumFromName<Ease>("Wobbly").has_value());
}

}  // namespace
}  // namespace engine::tween
