// The top bar: the level number, the vibration switch and its look, the restart button.
#include "../../../game/ui/StageFixture.hpp"

#include "project/game/GameController.hpp"
#include "tools/PrefsController.hpp"

#include <filesystem>
#include <random>
#include "project/game/ui/UIGameTopBarPanel.hpp"

namespace Corvane::Project::Game::UI {
namespace {

using Pilfero::Game::UI::test::FakeHaptics;
using Tools::EVibrationType;

/// What outlives the game scene: the stored preferences, the settings and the vibration controller.
struct AppServices {
    AppServices() {
        // A random number in the folder name gives each fixture its own preferences store, so
        // values saved by one test don't reach the next, and runs at the same time don't share a
        // file.
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("pilfero-topbar-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        // Members are constructed before this body runs, so `settings` already exists when the
        // store opens. It is initialized only later, in Register, when the store is ready.
        Tools::PrefsController::Open(dir / "prefs.sqlite");
        vibration.SetHaptics(haptics);
    }
    /// Registers the services as the instances of `world`, as the container's start-up does.
    void Register() {
        // Settings go first because the vibration controller is then handed them.
        settings.Initialize();
        vibration.Initialize();
        vibration.Initialize(settings);
    }
    ~AppServices() {
        // Teardown runs backwards: vibration ends before the settings it was given, and the store
        // is closed before its folder is deleted, since some platforms refuse to remove an open
        // file.
        vibration.LateDispose();
        settings.LateDispose();
        Tools::PrefsController::Close();
        std::filesystem::remove_all(dir);
    }
    // A copy's destructor would close the store and delete the folder while the first object still
    // uses them.
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    std::filesystem::path dir;
    Settings::SettingsController settings;
    // Shared with the vibration controller, so a test can switch `supported` or read `played` here
    // and act on the same object the controller uses.
    std::shared_ptr<FakeHaptics> haptics = std::make_shared<FakeHaptics>();
    Tools::VibrationController vibration;
};

// The services come first, so the scene (the fixture's world) ends before them.
class UIGameTopBarPanelTest : public AppServices, public Pilfero::Game::UI::test::StageFixture {
  protected:
    // Bases are constructed left to right, so the AppServices constructor runs before there is a
    // world. Registration therefore waits for this body.
    UIGameTopBarPanelTest() { Register(); }  // the world exists from here on

    /// A top bar as composed in the scene, injected.
    UIGameTopBarPanel& MakeBar() {
        auto& go = MakeElement("TopBar");
        auto& level = MakeElement("Level", &go.GetTransform());
        levelText = &level.AddComponent<engine::ui::Text>();
        auto& restart = MakeElement("Restart", &go.GetTransform());
        restartButton = &restart.AddComponent<engine::ui::Button>();
        auto& vibro = MakeElement("Vibration", &go.GetTransform());
        vibroButton = &vibro.AddComponent<engine::ui::Button>();
        on = &world.CreateGameObject("On", &vibro.GetTransform());
        off = &world.CreateGameObject("Off", &vibro.GetTransform());
        // Fields first, as a template sets them, then creation.
        go.SetActive(false);
        // The object is inactive at this point, so the component can receive its fields before it
        // is first activated.
        auto& bar = go.AddComponent<UIGameTopBarPanel>();
        bar._levelInfoText = levelText;
        bar._restartButton = restartButton;
        bar._vibroButton = vibroButton;
        bar._vibroActivePanel = on;
        bar._vibroInactivePanel = off;
        // The bar is returned still inactive. The level number and the look of the switch must
        // follow their sources after these two calls alone, as two tests never activate it; tests
        // that click a button activate it first.
        bar.Initialize(settings);
        bar.Initialize(*levels);
        return bar;
    }
    // No test clears this list, so an expectation on it covers everything played since the fixture
    // was built.
    std::vector<EVibrationType>& Played() { return haptics->played; }

    // Null until MakeBar fills them in; the objects belong to the world.
    engine::ui::Text* levelText = nullptr;
    engine::ui::Button* restartButton = nullptr;
    engine::ui::Button* vibroButton = nullptr;
    engine::GameObject* on = nullptr;
    engine::GameObject* off = nullptr;
};

TEST_F(UIGameTopBarPanelTest, ShowsTheLevelNumberCountedFromOne) {
    MakeBar();
    // The event carries an index counted from zero: 0 must read "1", and 11 must read "12".
    levels->onLevelConfigSet.Raise(0, &config);
    EXPECT_EQ(levelText->GetText(), "1");
    levels->onLevelConfigSet.Raise(11, &config);
    EXPECT_EQ(levelText->GetText(), "12");
}

TEST_F(UIGameTopBarPanelTest, TheSwitchShowsTheSettingFromTheStartAndFollowsIt) {
    // Changed before the bar exists, so the first two checks can pass only if the bar reads the
    // current value, not just later changes.
    settings.SetVibrationEnable(false, true);
    MakeBar();
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    settings.SetVibrationEnable(true, true);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
}

TEST_F(UIGameTopBarPanelTest, TurningVibrationOffIsSilentAndTurningItOnVibratesOnce) {
    auto& bar = MakeBar();
    bar.GetGameObject().SetActive(true);
    // The clicks below toggle, so the starting value decides what each one means: the first goes
    // from on to off, the second back to on.
    ASSERT_TRUE(settings.VibrationEnable());
    vibroButton->onClick.Raise();
    EXPECT_FALSE(settings.VibrationEnable());
    EXPECT_TRUE(off->ActiveSelf());
    EXPECT_TRUE(Played().empty());
    // The fallback passed is true, so a false result has to come from the stored value and not
    // from a missing key.
    EXPECT_FALSE(Tools::PrefsController::GetBool(Tools::EPrefsKey::settings_vibration_enable, true))
        << "saved";
    vibroButton->onClick.Raise();
    EXPECT_TRUE(settings.VibrationEnable());
    // Compares the whole list, so one entry after two clicks also proves that the first click
    // added nothing.
    EXPECT_EQ(Played(), std::vector<EVibrationType>{EVibrationType::LightImpact});
}

TEST_F(UIGameTopBarPanelTest, WithoutHapticsTheSwitchIsHiddenAndDeaf) {
    // Must come before the bar is built and activated, so that support is already missing when it
    // sets up the switch.
    haptics->supported = false;
    auto& bar = MakeBar();
    bar.GetGameObject().SetActive(true);
    EXPECT_FALSE(vibroButton->GetGameObject().ActiveSelf());
    // Hiding alone is not enough: with no listener, even a click raised from code changes nothing.
    EXPECT_EQ(vibroButton->onClick.Count(), 0u);
}

TEST_F(UIGameTopBarPanelTest, ARestartTheGameRefusesPlaysNoVibration) {
    auto& bar = MakeBar();
    bar.GetGameObject().SetActive(true);
    auto& game = world.CreateGameObject("Game").AddComponent<GameController>();
    bar.Initialize(game);
    restartButton->onClick.Raise();  // no level config yet: refused
    EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace Corvane::Project::Game::UI
