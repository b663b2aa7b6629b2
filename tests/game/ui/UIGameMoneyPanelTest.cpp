// The HUD's money counter follows the running stage's money.
#include "StageFixture.hpp"

#include "game/ui/UIGameMoneyPanel.hpp"

namespace Corvane::Pilfero::Game::UI::test {
namespace {

class UIGameMoneyPanelTest : public StageFixture {
  protected:
    UIGameMoneyPanelTest() {
        auto& go = MakeElement("Money");
        group = &go.AddComponent<engine::ui::CanvasGroup>();
        label = &MakeElement("Value", &go.GetTransform()).AddComponent<engine::ui::Text>();
        // Not a number, so the "0" in the first test has to come from the panel, and std::stoi
        // would throw if this text were left in place.
        label->SetText("label as authored");
        panel = &go.AddComponent<UIGameMoneyPanel>();
        panel->_gameObject = &go;
        panel->_canvasGroup = group;
        panel->_moneyText = label;
        // Comes before SetUpLevel because the panel has to listen before the level and stage
        // events are raised.
        panel->Initialize(*levels);
        SetUpLevel();
        Run(kFrame);  // the scene's first frame
    }
    std::string Shown() const { return label->GetText(); }

    engine::ui::CanvasGroup* group = nullptr;
    engine::ui::Text* label = nullptr;
    UIGameMoneyPanel* panel = nullptr;
};

TEST_F(UIGameMoneyPanelTest, ReadsZeroFromItsFirstFrameAndStaysVisibleAsComposed) {
    EXPECT_EQ(Shown(), "0");
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf()) << "not hidden when created";
}

TEST_F(UIGameMoneyPanelTest, CountsUpToTheStagesMoneyInHalfASecond) {
    stage->SetActive(true);
    stage->GetMoneyController().AddLevelMoney(40);
    Run(0.25f);
    // Two of the four frames have run. The checks ask for a value strictly between the ends, so
    // they do not pin down the easing.
    const int midway = std::stoi(Shown());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 40);
    Run(0.25f);
    EXPECT_EQ(Shown(), "40");
}

TEST_F(UIGameMoneyPanelTest, ASecondChangeCountsOnFromTheNumberShownThen) {
    stage->SetActive(true);
    stage->GetMoneyController().AddLevelMoney(100);
    Run(0.25f);
    const int shownThen = std::stoi(Shown());
    ASSERT_GT(shownThen, 0);
    ASSERT_LT(shownThen, 100);
    stage->GetMoneyController().AddLevelMoney(20);
    EXPECT_EQ(std::stoi(Shown()), shownThen) << "the new count starts where the counter stands";
    Run(0.125f);
    EXPECT_GT(std::stoi(Shown()), shownThen);
    // 0.125 + 0.375 makes 0.5 s from the second change: the new count gets a full duration, not
    // the rest of the first one, and ends on the sum 100 + 20.
    Run(0.375f);
    EXPECT_EQ(Shown(), "120");
}

TEST_F(UIGameMoneyPanelTest, ActivatingAStageResetsTheCounterAndFadesIn) {
    stage->SetActive(true);
    stage->GetMoneyController().AddLevelMoney(70);
    Run(0.5f);
    stage->SetActive(false);
    Run(0.5f);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    stage->SetActive(true);
    // No frame runs between the activation and this read, so the 0 is set directly rather than
    // counted down from 70.
    EXPECT_EQ(Shown(), "0") << "at once, whatever the stage's money reads";
    Run(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

}  // namespace
}  // namespace Corvane::Pilfero::Game::UI::test
