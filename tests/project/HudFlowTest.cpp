// The HUD in the real game scene: the top bar's buttons pressed through the UI's input, and the
// panels following a stage played by a scripted burglar.
#include "BurglarStandIn.hpp"
#include "GameAppFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/ui/UIGameMoneyPanel.hpp"
#include "game/ui/UIGameStageInfo.hpp"
#include "game/ui/UIGameTrapsScreen.hpp"
#include "project/game/GameController.hpp"
#include "project/game/LevelsController.hpp"
#include "project/game/ui/UIGameTopBarPanel.hpp"
#include "project/settings/SettingsController.hpp"
#include "services/haptics/Haptics.hpp"
#include "tools/VibrationController.hpp"

namespace Corvane::Project {
namespace {

// Reports support, which makes the top bar show its vibration switch, and keeps the played presets
// in order so a test can count them. Nothing is really played.
class RecordingHaptics : public Services::IHaptics {
  public:
    std::vector<Tools::EVibrationType> played;
    bool IsSupported() const override { return true; }
    void Play(int preset) override { played.push_back(static_cast<Tools::EVibrationType>(preset)); }
    void Vibrate() override {}
    void InitializePlatform() override {}
    void ReleasePlatform() override {}
};

// StartAt brings the game to a running stage; the tests then act through Tap or the scripted
// burglar and read the panels. Levels, Game and Stage look their object up on each call, so no
// stage pointer is held across a restart.
class HudFlowTest : public GameAppFixture {
  protected:
    // The world's vibration controller plays on a phone with haptics, unless a test takes them.
    void BeforeSetup() override {
        // Start calls this before PilferoApp is set up, so withHaptics counts only if it is
        // changed before StartAt.
        if (withHaptics) Tools::VibrationController::Instance()->SetHaptics(haptics);
    }

    void StartAt(int level) {
        startLevel = level;
        Start();
        // The loading scene comes first, so 0 steps would be as wrong as the -1 of a timeout.
        ASSERT_GT(StepUntilScene(kGameSceneIndex), 0);
        burglar = std::make_unique<BurglarStandIn>(*world);
        ASSERT_TRUE(
            StepUntil([&] { return Stage() != nullptr && Stage()->IsActive() && !Game().IsLoading(); }));
        Step(150);  // the level info screen fades away
    }
    // Levels and Game need the game scene to be loaded, as they dereference the lookup; Stage
    // returns null while no level or stage exists.
    Game::LevelsController& Levels() { return *world->FindFirstActive<Game::LevelsController>(); }
    Game::GameController& Game() { return *world->FindFirstActive<Game::GameController>(); }
    Game::LevelStageItem* Stage() {
        auto* levels = world->FindFirstActive<Game::LevelsController>();
        auto* level = levels != nullptr ? levels->GetCurrentLevelItem() : nullptr;
        return level != nullptr ? level->GetCurrentStageItem() : nullptr;
    }
    /// Presses and releases the middle of a UI element, as a finger would.
    void Tap(const engine::Component& element) {
        auto* ui = world->GetSystem<engine::ui::UiSystem>();
        const glm::vec2 at =
            element.GetGameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
        ui->Input().PointerDown(0, at);
        // The press gets a frame of its own before the release, and two more frames after it let
        // the click's effects reach the panels.
        Step(1);
        ui->Input().PointerUp(0, at);
        Step(2);
    }
    int Played(Tools::EVibrationType type) const {
        return static_cast<int>(std::count(haptics->played.begin(), haptics->played.end(), type));
    }

    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    bool withHaptics = true;
    std::unique_ptr<BurglarStandIn> burglar;
};

TEST_F(HudFlowTest, TheRestartButtonRestartsTheLevelWithATapAndTheVibrationSwitchTurnsVibrationOffAndOn) {
    StartAt(kFirstPlayLevel);
    auto& bar = *world->FindFirstActive<Game::UI::UIGameTopBarPanel>();
    ASSERT_TRUE(bar._vibroButton->GetGameObject().ActiveInHierarchy()) << "shown where haptics exist";
    // The index counts from 0 and the label from 1: index 3 shows 4.
    EXPECT_EQ(bar._levelInfoText->GetText(), std::to_string(kFirstPlayLevel + 1));

    // Nothing lies over the switch: the developer menu's hidden corner is elsewhere.
    const glm::vec2 at =
        bar._vibroButton->GetGameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
    const auto* hit = world->GetSystem<engine::ui::UiSystem>()->Raycast(at);
    ASSERT_NE(hit, nullptr);
    // The ray may hit a graphic inside the button, so the owning button is searched upwards from
    // the hit.
    EXPECT_TRUE(hit->GetGameObject().GetComponentInParent<engine::ui::Button>() == bar._vibroButton.Get());
    Tap(*bar._vibroButton);
    EXPECT_FALSE(Settings::SettingsController::Instance()->VibrationEnable());
    EXPECT_FALSE(bar._vibroActivePanel->ActiveSelf());
    EXPECT_TRUE(bar._vibroInactivePanel->ActiveSelf());
    Tap(*bar._vibroButton);
    EXPECT_TRUE(Settings::SettingsController::Instance()->VibrationEnable());
    // Switching off adds no impact and switching on adds one; the restart tap below makes it two.
    EXPECT_EQ(Played(Tools::EVibrationType::LightImpact), 1) << "only turning it on is felt";

    Tap(*bar._restartButton);
    EXPECT_TRUE(Game().IsRestarting()) << "behind the info screen";
    EXPECT_EQ(Played(Tools::EVibrationType::LightImpact), 2);
    ASSERT_TRUE(
        StepUntil([&] { return !Game().IsRestarting() && Stage() != nullptr && Stage()->IsActive(); }));
}

TEST_F(HudFlowTest, WithoutHapticsThereIsNoVibrationSwitch) {
    withHaptics = false;  // the desktop's
    StartAt(kFirstPlayLevel);
    auto& bar = *world->FindFirstActive<Game::UI::UIGameTopBarPanel>();
    // ActiveSelf rather than ActiveInHierarchy: the button itself is off, not merely under a
    // hidden parent.
    EXPECT_FALSE(bar._vibroButton->GetGameObject().ActiveSelf());
}

TEST_F(HudFlowTest, TheMoneyCounterAndTheStarsFollowTheStagePlayed) {
    StartAt(kFirstPlayLevel);
    auto& money = *world->FindFirstActive<Pilfero::Game::UI::UIGameMoneyPanel>();
    auto& info = *world->FindFirstActive<Pilfero::Game::UI::UIGameStageInfo>();
    EXPECT_EQ(money._moneyText->GetText(), "0");
    burglar->Enter(*Stage());
    const Configs::LevelConfig& config = *Levels().GetCurrentLevelConfig();
    // Take stops after the item that reaches the target, so the sum can go past it: with a target
    // of 50 and items of 30, two are taken for 60. That is why the sum is read back below.
    burglar->Take(*Stage(), config.GetMaxWorthValues() / 2);  // about half the level's worth
    const int taken = Stage()->GetMoneyController().LevelMoney();
    ASSERT_GT(taken, 0);
    // 40 frames, about 0.67 seconds, give the counter time to show the final sum.
    Step(40);
    EXPECT_EQ(money._moneyText->GetText(), std::to_string(taken));
    // The expected stars come from the same config for the same sum, so the check still holds when
    // the thresholds change.
    EXPECT_EQ(info.ShownStars(), config.GetStarsByMoney(taken))
        << "the level's thresholds for what was taken";
    auto& traps = *world->FindFirstActive<Pilfero::Game::UI::UIGameTrapsScreen>();
    // Level index 3 follows the trap tutorial at index 2.
    EXPECT_NE(traps.ItemOf(Pilfero::Game::EInteractiveItemId::TRAP_STUN_BANANA), nullptr)
        << "the banana is offered from the trap tutorial on";
}

}  // namespace
}  // namespace Corvane::Project
