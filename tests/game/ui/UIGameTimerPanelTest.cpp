// The countdown display: the time text and fill, the alarm look, and the big last-seconds numbers,
// driven by a real stage countdown (8 s; its last 5 s raise the alarm, which sets it to 5 s again).
#include "StageFixture.hpp"

#include "game/ui/UIGameTimerPanel.hpp"

namespace Corvane::Pilfero::Game::UI::test {
namespace {

// A second counts as left until it is fully used up, so the expected values add one second and cut
// off the fraction: 75.2 becomes 76.2, then 76, then 01:16. Exactly zero therefore still reads
// 00:01, and only a time below zero reads 00:00.
TEST(UIGameTimerPanelFormat, ShowsTheRemainingTimePlusOneSecondAndNever0000WhileTimeRemains) {
    struct Case {
        float remaining;
        const char* text;
        int littleSeconds;
    };
    // The edges: 59.3 s carries into the minutes as 01:00, -3 is held at 0, and 3599.4 s counts as
    // 3600, where the minutes wrap round to 00 although LittleSeconds keeps the full 3600.
    for (const Case c : {Case{75.2f, "01:16", 76}, Case{9.0f, "00:10", 10}, Case{59.3f, "01:00", 60},
                         Case{0.5f, "00:01", 1}, Case{0.0f, "00:01", 1}, Case{-0.01f, "00:00", 0},
                         Case{-3.0f, "00:00", 0}, Case{599.0f, "10:00", 600}, Case{3599.4f, "00:00", 3600}}) {
        char buffer[8];
        EXPECT_EQ(UIGameTimerPanel::FormatTime(c.remaining, buffer), c.text) << c.remaining;
        EXPECT_EQ(UIGameTimerPanel::LittleSeconds(c.remaining), c.littleSeconds) << c.remaining;
    }
}

class UIGameTimerPanelTest : public StageFixture {
  protected:
    // The panel gets its parts by direct assignment, so a field added to it has to be wired here
    // as well. The alarm overlay and the big numbers are built outside the Timer element and do
    // not share its fade or its active state.
    UIGameTimerPanelTest() {
        auto& go = MakeElement("Timer");
        group = &go.AddComponent<engine::ui::CanvasGroup>();
        blue = &MakeElement("Blue", &go.GetTransform()).AddComponent<engine::ui::Image>();
        red = &MakeElement("Red", &go.GetTransform()).AddComponent<engine::ui::Image>();
        label = &MakeElement("Time", &go.GetTransform()).AddComponent<engine::ui::Text>();
        fill = &MakeElement("Fill", &go.GetTransform()).AddComponent<engine::ui::Image>();
        alarm = &MakeElement("Alarm");
        alarmGroup = &alarm->AddComponent<engine::ui::CanvasGroup>();
        auto& bigObject = MakeElement("Big");
        big = &bigObject.AddComponent<UIBigTimerPanel>();
        // Two items take the big numbers alternately: 5 goes to the first, 4 to the second, 3 to
        // the first again. A number's exit can so overlap the next one's entrance.
        for (int i = 0; i < 2; ++i) {
            auto& n = MakeElement("Number", &bigObject.GetTransform());
            auto* item = &n.AddComponent<UIBigTimerNumberItem>();
            item->_canvasGroup = &n.AddComponent<engine::ui::CanvasGroup>();
            item->_timerText = &MakeElement("Text", &n.GetTransform()).AddComponent<engine::ui::Text>();
            numbers.push_back(item);
            big->_numberItems.emplace_back(item);
        }
        panel = &go.AddComponent<UIGameTimerPanel>();
        panel->_gameObject = &go;
        panel->_canvasGroup = group;
        panel->_backBlueImage = blue;
        panel->_backRedImage = red;
        panel->_timerText = label;
        panel->_timerImage = fill;
        panel->_bigTimerPanel = big;
        panel->_alarmPanel = alarm;
        panel->_alarmPanelCanvasGroup = alarmGroup;
        panel->Initialize(*levels);
        // Set ahead of SetUpLevel, so that the level is set up with the 8 s that every time in
        // these tests is worked out from.
        config._timer = 8;
        SetUpLevel();
    }
    /// The stage runs and the burglar is inside: the countdown counts.
    void StartCountdown() {
        stage->SetActive(true);
        stage->GetTimerController().SetPause(false);
    }
    /// Steps frames until the stage ends (at most `seconds`), noting every number handed to an item.
    std::vector<std::string> RunNotingNumbers(float seconds) {
        std::vector<std::string> seen;
        std::vector<std::string> before;
        // The texts already on display are the baseline. A number shown before the call is not
        // noted, which is why the list in the test of the last seconds begins at 4 and not at 5.
        for (auto* n : numbers) before.push_back(n->_timerText->GetText());
        // Ten seconds make 80 frames of 1/8 s, more than the 64 that the whole 8 s countdown
        // takes, so the stage's end is what normally stops the loop.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame) && stage->IsActive(); ++frame) {
            world.Step(kFrame);
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                const std::string& now = numbers[i]->_timerText->GetText();
                // Only a change of text is seen. The same number handed twice to the same item
                // would be noted once, so repeats have to be checked through Ticks.
                if (now != before[i]) seen.push_back(now);
                before[i] = now;
            }
        }
        return seen;
    }
    /// Steps until `done` holds (at most 20 s); false when it never did.
    template <class Done>
    bool StepUntil(Done done) {
        // The condition is tested before each step, so one that already holds moves no time at
        // all. 160 frames of 1/8 s make the 20 s limit.
        for (int i = 0; i < 160 && !done(); ++i) world.Step(kFrame);
        return done();
    }
    // Counts from the start of the test and is never reset, so a test interested in a later tick
    // has to compare with an earlier count.
    int Ticks() const { return vibration.Count(Tools::EVibrationType::MediumImpact); }

    engine::ui::CanvasGroup* group = nullptr;
    engine::ui::Image* blue = nullptr;
    engine::ui::Image* red = nullptr;
    engine::ui::Text* label = nullptr;
    engine::ui::Image* fill = nullptr;
    engine::GameObject* alarm = nullptr;
    engine::ui::CanvasGroup* alarmGroup = nullptr;
    UIBigTimerPanel* big = nullptr;
    std::vector<UIBigTimerNumberItem*> numbers;
    UIGameTimerPanel* panel = nullptr;
    VibrationStandIn vibration;
};

TEST_F(UIGameTimerPanelTest, FadesInWhenTheCountdownStartsAndShowsTheTimeAndTheElapsedShare) {
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf()) << "created hidden";
    StartCountdown();
    // The text is right before any frame has run, so the panel fills it in when the countdown
    // starts and not at its first update.
    EXPECT_EQ(label->GetText(), "00:09") << "8 s left reads one second more";
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    Run(2.0f);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(label->GetText(), "00:07");
    // The fill shows the time used, not the time left: 2 s of 8 s is 0.25.
    EXPECT_NEAR(fill->FillAmount(), 0.25f, 1e-5f);
}

TEST_F(UIGameTimerPanelTest, TheLastSecondsShowOneBigNumberPerSecondEachWithATick) {
    StartCountdown();
    // Half a frame takes 8 s to 7.9375, and 24 whole frames later the clock stands at 4.9375,
    // which reads 5. Without this step it would land on 5.0 exactly and read 6.
    world.Step(kFrame / 2.0f);  // off the whole seconds: the short time begins at 4.94 s left
    ASSERT_TRUE(StepUntil([&] { return panel->LastLittleSeconds() == 5; }));
    // The alarm the short time raises has set the clock back to 5.0 s (reading 6): not shown.
    EXPECT_EQ(numbers[1]->_timerText->GetText(), "");
    // From 4.9375 the whole frames pass 0.9375, which reads 1, and end at -0.0625, which reads 0.
    // Starting from 5.0 they would stop at exactly 0 and the number 0 would never show.
    world.Step(kFrame / 2.0f);  // off the whole seconds again, so the last step goes below zero
    EXPECT_EQ(RunNotingNumbers(10.0f), (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    // One tick for each of 5, 4, 3, 2, 1 and 0; the clock going back to 5.0 s adds none.
    EXPECT_EQ(Ticks(), 6);
    // The index is a running count of the numbers shown and does not wrap at the two items.
    EXPECT_EQ(big->CurrentNumberIndex(), 6) << "the items are used in turn";
    EXPECT_FALSE(stage->IsActive()) << "busted";
}

TEST_F(UIGameTimerPanelTest, AStepLandingExactlyOnZeroLeavesTheLastNumberAtOne) {
    StartCountdown();
    // 3 s to the short time, which lands on 5.0 s left exactly (so it reads 6), then the alarm's
    // 5 s in steps of 1/8 s down to exactly 0.
    EXPECT_EQ(RunNotingNumbers(10.0f), (std::vector<std::string>{"6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(Ticks(), 6);
}

TEST_F(UIGameTimerPanelTest, ANumberLivesOneSecondGrowingInThenOnAndFadingAway) {
    StartCountdown();
    world.Step(kFrame / 2.0f);
    UIBigTimerNumberItem& first = *numbers[0];
    ASSERT_TRUE(StepUntil([&] { return first.GetGameObject().ActiveSelf(); }));
    ASSERT_EQ(first._timerText->GetText(), "5");
    // The item was switched on in this very frame, so its growth has not moved yet.
    EXPECT_FLOAT_EQ(first.GetTransform().LocalScale().x, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(first.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(first._canvasGroup->Alpha(), 1.0f);
    Run(0.5f);
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(first.GetTransform().LocalScale().x, 0.0f) << "put back to nothing for its next turn";
}

TEST_F(UIGameTimerPanelTest, WithOneNumberItemANewNumberCutsThePreviousHideShort) {
    big->_numberItems.resize(1);
    UIBigTimerNumberItem& only = *numbers[0];
    big->ShowNumber(3);
    // The first half second grows the number to 1; the next quarter is half of the exit, during
    // which the scale goes on from 1 towards 1.5.
    Run(0.75f);  // shown, and half-way through fading away
    const float scaleThen = only.GetTransform().LocalScale().x;
    ASSERT_GT(scaleThen, 1.0f);
    ASSERT_LT(scaleThen, 1.5f);
    big->ShowNumber(2);
    EXPECT_EQ(only._timerText->GetText(), "2");
    Run(kFrame);
    EXPECT_LT(only.GetTransform().LocalScale().x, scaleThen) << "it shrinks back from where it stood";
    EXPECT_TRUE(only.GetGameObject().ActiveSelf()) << "the cut-short hide never switched it off";
    // Now 1.25 s after the first number, past the 1.0 s at which its hide would have ended. Full
    // scale and alpha show that the old hide did not finish later and reset the item.
    Run(0.375f);
    EXPECT_FLOAT_EQ(only.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(only._canvasGroup->Alpha(), 1.0f);
}

TEST_F(UIGameTimerPanelTest, TheTimerGoingActiveAgainForgetsTheLastNumberSoItIsShownAgain) {
    StartCountdown();
    world.Step(kFrame / 2.0f);
    ASSERT_TRUE(StepUntil([&] { return panel->LastLittleSeconds() == 4; }));
    const int ticks = Ticks();
    stage->GetTimerController().SetActive(false);
    stage->GetTimerController().SetActive(true);
    // LittleSeconds stops at 0, so -1 matches no reading and whatever comes next counts as new.
    // The clock itself keeps its place: 3.875 s left becomes 3.75 s a frame later, and both read
    // 4.
    EXPECT_EQ(panel->LastLittleSeconds(), -1);
    Run(kFrame);
    EXPECT_GT(Ticks(), ticks) << "the 4 again";
    EXPECT_EQ(panel->LastLittleSeconds(), 4);
}

TEST_F(UIGameTimerPanelTest, TheAlarmTurnsTheBackgroundRedAndPulsesTheOverlayUntilTheStageStops) {
    StartCountdown();
    EXPECT_TRUE(blue->Enabled());
    EXPECT_FALSE(red->Enabled());
    EXPECT_FALSE(alarm->ActiveSelf());
    // Raised by hand while the clock is far from its last 5 s: only 1.25 s of the 8 pass before
    // the stage stops, so the short time plays no part in this alarm.
    stage->onAlarm.Raise(stage, true);
    EXPECT_FALSE(blue->Enabled());
    EXPECT_TRUE(red->Enabled());
    EXPECT_TRUE(alarm->ActiveSelf());
    Run(0.5f);
    EXPECT_FLOAT_EQ(alarmGroup->Alpha(), 1.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(alarmGroup->Alpha(), 0.0f) << "back and forth, one second per pulse";
    // Stops in the middle of a pulse, so that the alpha of 0 checked further down can only come
    // from the reset and not from the pulse being at its low point.
    Run(0.25f);
    EXPECT_TRUE(panel->IsAlarmPlaying());

    stage->SetActive(false);
    EXPECT_TRUE(blue->Enabled());
    EXPECT_FALSE(red->Enabled());
    EXPECT_FALSE(alarm->ActiveSelf());
    EXPECT_FLOAT_EQ(alarmGroup->Alpha(), 0.0f);
    EXPECT_FALSE(panel->IsAlarmPlaying());
}

TEST_F(UIGameTimerPanelTest, TheCountdownStoppingFadesThePanelOutAndSwitchesItOff) {
    StartCountdown();
    // Long enough for the fade-in to finish, so the fade-out starts from a fully shown panel.
    Run(1.0f);
    stage->SetActive(false);
    Run(0.25f);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    Run(0.25f);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Corvane::Pilfero::Game::UI::test
