// Blending gradient colours and material colour properties.

#include "ExtensionsFixture.hpp"
#include "extensions/GradientTweenExtensions.hpp"
#include "extensions/MaterialTweenExtensions.hpp"
#include "extensions/TweenExtensions.hpp"

#include "engine/log/LogCapture.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/Gradient.hpp"
#include "engine/ui/Image.hpp"

#include <memory>
#include <vector>

namespace Corvane::Extensions::test {
namespace {

using engine::Color;

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// The default Color. The tests also expect it from a gradient colour that nobody has set.
constexpr Color kWhite{};

// For the end of a blend, where arithmetic may leave a rounding error. Colours written straight
// through are compared with == instead.
void ExpectColorNear(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class DoColorsTest : public ExtensionsFixture {
  protected:
    engine::ui::Image& image = Make<engine::ui::Image>("Background");
    // Added to the image's own object, so image has to be declared, and so built, first.
    engine::ui::Gradient& gradient = image.GetGameObject().AddComponent<engine::ui::Gradient>();
};

TEST_F(DoColorsTest, BlendsEachColourFromItsStartToItsFinish) {
    const std::vector<Color> start = {kRed, kBlack};
    const std::vector<Color> finish = {kBlue, kWhite};
    // The lists hold two colours, so index 2 has no pair. Red makes any stray write to it visible
    // at the end.
    gradient.SetColor(2, kRed);
    engine::tween::TweenHandle blend = DoColors(gradient, start, finish, 0.5f);
    ASSERT_TRUE(IsSafeActive(blend));
    EXPECT_EQ(gradient.GetColor(0), kRed);  // p = 0 applied at once
    EXPECT_EQ(gradient.GetColor(1), kBlack);

    // Two frames of 0.125 s, half of the 0.5 s blend.
    Run(0.25f);
    const Color mid = gradient.GetColor(0);
    EXPECT_GT(mid.b, 0.0f);
    EXPECT_LT(mid.b, 1.0f);
    // At progress p red is 1 - p and blue is p, so the sum stays 1 whatever the easing: 0.75 +
    // 0.25, for example. The loose bounds above likewise leave the easing open.
    EXPECT_NEAR(mid.r + mid.b, 1.0f, 1e-5f);  // a straight blend between the two

    Run(0.25f);
    ExpectColorNear(gradient.GetColor(0), kBlue);
    ExpectColorNear(gradient.GetColor(1), kWhite);
    EXPECT_EQ(gradient.GetColor(2), kRed);  // colours without a pair are left alone
}

TEST_F(DoColorsTest, TheShortFormStartsFromTheCurrentColours) {
    gradient.SetColor(0, kBlack);
    const std::vector<Color> finish = {kRed};
    // No start list is given, so the black set above has to be picked up as the start.
    DoColors(gradient, finish, 0.25f);
    EXPECT_EQ(gradient.GetColor(0), kBlack) << "the blend starts where the colour stands";
    // One frame, the middle of the two that 0.25 s takes.
    Run(0.125f);
    const Color mid = gradient.GetColor(0);
    EXPECT_GT(mid.r, 0.0f);
    EXPECT_LT(mid.r, 1.0f);
    EXPECT_EQ(mid.g, 0.0f) << "black to red passes through no green";
    Run(0.125f);
    ExpectColorNear(gradient.GetColor(0), kRed);
}

// Each refused call has to return a handle that is not active, whether a list is empty or the two
// lengths differ.
TEST_F(DoColorsTest, RefusesEmptyOrMismatchedLists) {
    const std::vector<Color> none;
    const std::vector<Color> one = {kRed};
    const std::vector<Color> two = {kRed, kBlue};
    const std::vector<Color> five(5, kRed);
    EXPECT_FALSE(IsSafeActive(DoColors(gradient, none, 0.5f)));
    EXPECT_FALSE(IsSafeActive(DoColors(gradient, five, 0.5f)));  // start cut to four: lengths differ
    EXPECT_FALSE(IsSafeActive(DoColors(gradient, one, two, 0.5f)));
    EXPECT_FALSE(IsSafeActive(DoColors(gradient, none, none, 0.5f)));
    // The call with `one` and `two` had red as its first start colour, so white here shows that a
    // refused call writes nothing, not even the start.
    EXPECT_EQ(gradient.GetColor(0), kWhite);
}

TEST_F(DoColorsTest, ColourIdsOutsideZeroToThree) {
    SetColor(gradient, 4, kRed);
    // A read outside the range gives white, even straight after a write to the same id.
    EXPECT_EQ(GetColor(gradient, 4), kWhite);
    EXPECT_EQ(GetColor(gradient, -1), kWhite);
    // The last valid id, which has to take the write.
    SetColor(gradient, 3, kRed);
    EXPECT_EQ(GetColor(gradient, 3), kRed);
}

class TweenColorTest : public ExtensionsFixture {
  protected:
    // The fixture holds the only owning pointer, which the release test below depends on.
    std::shared_ptr<engine::render::Material> material = std::make_shared<engine::render::Material>("Walls");
    int base = engine::render::Material::BaseColorId();
};

TEST_F(TweenColorTest, WritesTheStartAtOnceAndEndsOnTheEndColour) {
    TweenColor(material, base, kRed, kBlue, 0.5f);
    // Checked before any frame has run, so the start must be written by the call itself.
    EXPECT_EQ(material->GetColor(base), kRed);
    Run(0.25f);
    EXPECT_GT(material->GetColor(base).b, 0.0f);
    Run(0.25f);
    ExpectColorNear(material->GetColor(base), kBlue);
}

TEST_F(TweenColorTest, TheShortFormStartsFromTheCurrentColour) {
    const int shadow = engine::render::Material::ShadowColorId();
    material->SetColor(shadow, kBlack);
    // Only the end colour is passed; the start has to come from the black set on the material.
    TweenColor(tweens, material, shadow, kWhite, 0.25f);
    EXPECT_EQ(material->GetColor(shadow), kBlack);
    Run(0.125f);
    const Color mid = material->GetColor(shadow);
    EXPECT_GT(mid.r, 0.0f);
    EXPECT_LT(mid.r, 1.0f) << "half way from black, not already white";
    Run(0.125f);
    ExpectColorNear(material->GetColor(shadow), kWhite);
}

TEST_F(TweenColorTest, AMissingMaterialStartsNothing) {
    // Opened before the call, so that the warning is logged while the capture is in place.
    engine::log::ScopedLogCapture capture;
    EXPECT_FALSE(IsSafeActive(TweenColor(nullptr, base, kRed, 0.5f)));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "material is missing"));
}

TEST_F(TweenColorTest, AReleasedMaterialIsNotKeptAlive) {
    // A weak pointer watches the material without owning it. If the running tween held a shared
    // pointer, the reset below would not destroy the material and expired() would be false.
    std::weak_ptr<engine::render::Material> weak = material;
    TweenColor(tweens, material, base, kRed, 0.5f);
    material.reset();
    EXPECT_TRUE(weak.expired());
    Run(0.5f);  // runs on without effect
}

}  // namespace
}  // namespace Corvane::Extensions::test
