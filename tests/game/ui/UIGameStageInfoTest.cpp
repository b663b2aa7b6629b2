// The HUD's stage progress: stars and bar against the thresholds, following the stage's money.
#include "StageFixture.hpp"

#include "engine/ui/Slider.hpp"
#include "game/ui/UIGameStageInfo.hpp"

#include <array>

namespace Corvane::Pilfero::Game::UI::test {
namespace {

// Each third of the bar covers the span up to the next threshold, and progress is linear inside
// it: 45 is half-way from 30 to 60, so 1/3 + 0.5/3 = 0.5. Past the last threshold the bar stays
// full.
TEST(UIGameStageInfoProgress, EachStarOwnsAnEqualShareOfTheBar) {
    const std::array<std::int32_t, 3> thresholds{30, 60, 90};
    struct Case {
        std::int32_t money;
        float progress;
    };
    // On 100 money, so money reads as a percentage.
    for (const Case c : {Case{0, 0.0f}, Case{15, 1.0f / 6.0f}, Case{30, 1.0f / 3.0f}, Case{45, 0.5f},
                         Case{75, 5.0f / 6.0f}, Case{90, 1.0f}, Case{95, 1.0f}, Case{100, 1.0f}})
        EXPECT_NEAR(UIGameStageInfo::GetProgress(c.money, 100, thresholds), c.progress, 1e-6f) << c.money;
    const std::array<std::int32_t, 3> uneven{10, 20, 100};
    // 60 is half-way through the 80 points from 20 to 100, so half of the last third is added to
    // the two full ones.
    EXPECT_NEAR(UIGameStageInfo::GetProgress(60, 100, uneven), 2.0f / 3.0f + 0.5f / 3.0f, 1e-6f)
        << "the last share spans 20 % to 100 %";
    // 45 of 200 is 22.5 %, three quarters of the first share: 0.75 / 3 = 0.25. Cutting the
    // percentage to 22 would give about 0.244 and fail.
    EXPECT_NEAR(UIGameStageInfo::GetProgress(45, 200, thresholds), 0.25f, 1e-6f) << "money against the worth";
}

TEST(UIGameStageInfoProgress, ALevelWithoutWorthOrThresholdsShowsNoProgress) {
    const std::array<std::int32_t, 3> thresholds{30, 60, 90};
    // Zero money on zero worth is the 0 / 0 case. In floating point that would be NaN, which
    // equals nothing, so the exact comparison catches a lost guard.
    EXPECT_EQ(UIGameStageInfo::GetProgress(0, 0, thresholds), 0.0f);
    EXPECT_EQ(UIGameStageInfo::GetProgress(50, 0, thresholds), 0.0f);
    EXPECT_EQ(UIGameStageInfo::GetProgress(50, 100, {}), 0.0f);
}

class UIGameStageInfoTest : public StageFixture {
  protected:
    UIGameStageInfoTest() {
        auto& go = MakeElement("StageInfo");
        group = &go.AddComponent<engine::ui::CanvasGroup>();
        auto& bar = MakeElement("Bar", &go.GetTransform());
        slider = &bar.AddComponent<engine::ui::Slider>();
        // By reference, since the loop fills the fixture's array. The pop scales the container and
        // the fade changes the image inside it, so the tests can read the two animations apart.
        for (auto& star : stars) {
            auto& slot = MakeElement("Star", &bar.GetTransform());
            star = &slot.AddComponent<UIGameStarItem>();
            auto& container = MakeElement("Pop", &slot.GetTransform());
            star->_starContainer = &container.GetTransform();
            star->_fullImage =
                &MakeElement("Full", &container.GetTransform()).AddComponent<engine::ui::Image>();
        }
        info = &go.AddComponent<UIGameStageInfo>();
        info->_gameObject = &go;
        info->_canvasGroup = group;
        info->_progressSlider = slider;
        for (auto* star : stars) info->_stars.emplace_back(star);
        // The tests expect 0.1 + 0.9 * progress from these keys. Below a full bar that differs
        // from the raw progress, which shows that the curve is applied.
        info->_progressCurve._keys = {{0.0f, 0.1f}, {1.0f, 1.0f}};  // the bar never looks empty
        info->Initialize(*levels);
        SetUpLevel();
    }
    std::array<bool, 3> Earned() const {
        return {stars[0]->IsActive(), stars[1]->IsActive(), stars[2]->IsActive()};
    }
    float FullAlpha(int i) const { return stars[static_cast<std::size_t>(i)]->_fullImage->GetColor().a; }
    float PopScale(int i) const { return stars[static_cast<std::size_t>(i)]->_starContainer->LocalScale().x; }

    engine::ui::CanvasGroup* group = nullptr;
    engine::ui::Slider* slider = nullptr;
    std::array<UIGameStarItem*, 3> stars{};
    UIGameStageInfo* info = nullptr;
};

TEST_F(UIGameStageInfoTest, CreatedHiddenFadesInWithTheStageAndOutWhenItStops) {
    // The constructor has run no frame, so the hiding must already be done by the setup and cannot
    // wait for the first update.
    EXPECT_FALSE(info->GetGameObject().ActiveSelf());
    stage->SetActive(true);
    Run(0.5f);
    EXPECT_TRUE(info->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    stage->SetActive(false);
    Run(0.5f);
    EXPECT_FALSE(info->GetGameObject().ActiveSelf());
}

TEST_F(UIGameStageInfoTest, StartShowsNoStarAndTheCurvesZeroAtOnce) {
    stage->SetActive(true);
    EXPECT_EQ(Earned(), (std::array<bool, 3>{false, false, false}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.1f) << "the curve's value for no progress, without waiting";
    EXPECT_FLOAT_EQ(PopScale(0), 0.0f);
}

TEST_F(UIGameStageInfoTest, MoneyOnAThresholdEarnsThatStarAndTheBarFollowsThroughTheCurve) {
    stage->SetActive(true);
    stage->GetMoneyController().AddLevelMoney(30);
    // No frame has run yet: the star counts as earned at once, and reaching exactly 30 % is
    // enough. The bar and the pop are checked after their 0.5 s.
    EXPECT_EQ(Earned(), (std::array<bool, 3>{true, false, false}));
    Run(0.5f);
    EXPECT_NEAR(slider->Value(), 0.1f + 0.9f / 3.0f, 1e-5f) << "the start of the second share";
    EXPECT_FLOAT_EQ(PopScale(0), 1.0f);
    EXPECT_FLOAT_EQ(FullAlpha(0), 1.0f);

    stage->GetMoneyController().AddLevelMoney(70);  // 100 %
    Run(0.5f);
    EXPECT_EQ(info->ShownStars(), 3);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "the curve's value at a full bar";
}

TEST_F(UIGameStageInfoTest, AnEarnedStarPopsInWithAnOvershootWhileTheFilledStarFadesIn) {
    stage->SetActive(true);
    stage->GetMoneyController().AddLevelMoney(60);
    EXPECT_TRUE(stars[1]->_fullImage->Enabled()) << "switched on before the animation";
    Run(0.25f);
    EXPECT_GT(PopScale(1), 1.0f) << "OutBack with a strong overshoot passes full size half-way";
    EXPECT_GT(FullAlpha(1), 0.0f);
    EXPECT_LT(FullAlpha(1), 1.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(PopScale(1), 1.0f);
    EXPECT_FALSE(stars[1]->IsAnimating());
}

TEST_F(UIGameStageInfoTest, ARestartTakesTheStarsAwayAtOnce) {
    stage->SetActive(true);
    stage->GetMoneyController().AddLevelMoney(95);
    Run(0.5f);
    ASSERT_EQ(info->ShownStars(), 3);
    stage->SetActive(false);
    // No frame runs after this call, so the checks below see values set directly, not the end of
    // an animation.
    stage->Restart(true);  // money back to 0, then onRestart
    EXPECT_EQ(info->ShownStars(), 0);
    EXPECT_FALSE(stars[2]->_fullImage->Enabled());
    EXPECT_FLOAT_EQ(FullAlpha(2), 0.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.1f);
}

TEST_F(UIGameStageInfoTest, ASecondLevelIsFollowedWithItsOwnThresholdsAndEachHandlerOnce) {
    Project::Configs::LevelConfig second;
    second._maxWorthValues = 200;
    second._scoresStars = {50, 75, 100};
    levels->onLevelConfigSet.Raise(1, &second);
    // Keeps the event order of SetUpLevel: config, level, stage. The constructor already announced
    // this level and stage once, so a handler added again without removing the old one would bring
    // the counts below to 2.
    levels->onLevelItemSet.Raise(1, level);  // the same objects again: no double subscription
    level->onLevelStageSet.Raise(stage);
    EXPECT_EQ(stage->onActive.Count(), 1u);
    EXPECT_EQ(stage->GetMoneyController().onLevelMoneySet.Count(), 1u);
    stage->SetActive(true);
    stage->GetMoneyController().AddLevelMoney(100);  // 50 % of 200
    // 50 % lies on the first of the new thresholds and below 75. Measured against the first
    // level's worth of 100, the same money would earn all three stars.
    EXPECT_EQ(Earned(), (std::array<bool, 3>{true, false, false}));
}

}  // namespace
}  // namespace Corvane::Pilfero::Game::UI::test
