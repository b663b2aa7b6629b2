// The developer menu: hidden activation by quick taps, the menu's blocks and pages, clearing the
// stored data after a confirmation.
#include "CheatsFixture.hpp"

#include "engine/log/LogCapture.hpp"

#include <typeinfo>
#include <vector>

namespace Corvane::Tools::test {
namespace {

// Drives the developer menu through the fixture's headless GUI and test clock, from the hidden
// button's taps to the menu's own controls. A parameterized test replays rows of tap gaps against
// the activator; the other tests mostly switch the manager on directly and then tap controls by
// caption. Manager() comes first in each test, since it initializes the menu with the fixture's
// console. Drawn() reads what earlier frames laid out, so a check on it follows a Draw() or a
// Tap().
struct TapRun {
    const char* name;
    std::vector<double> gaps;  // seconds before each tap
    bool activates;
    int count;  // taps counted in the current window afterwards
};

// Each row runs on a fresh fixture, so the clock starts at 50.0 and no taps carry over between
// rows.
class ActivatorTapsTest : public CheatsFixture, public ::testing::WithParamInterface<TapRun> {};

TEST_P(ActivatorTapsTest, OnlyTenTapsWithinTwoSecondsOfTheFirstActivateTheMenu) {
    CheatsManager& manager = Manager();
    UICheatActivator& activator = Activator();
    Frame();  // the activator starts: shown, since the menu is not active
    ASSERT_FALSE(manager.IsActive());
    ASSERT_TRUE(activator.GetGameObject().ActiveSelf());
    // Each gap is added to the clock before its tap is raised, so a leading 0 puts the first tap
    // at 50.0.
    for (double gap : GetParam().gaps) TapActivator(gap);
    EXPECT_EQ(manager.IsActive(), GetParam().activates);
    EXPECT_EQ(activator.GetGameObject().ActiveSelf(), !GetParam().activates)
        << "shown exactly while not active";
    EXPECT_EQ(activator.ClickCount(), GetParam().count);
}

// The window is measured from its first tap, not between neighbours. Nine gaps of 0.2 put the
// tenth tap at 1.8 s, inside it. In the last row the sixth tap comes 0.4 + 1.7 = 2.1 s after the
// first, so it opens a new window as tap 1 and the four after it make the count 5, though ten taps
// were made.
INSTANTIATE_TEST_SUITE_P(
    Runs, ActivatorTapsTest,
    ::testing::Values(
        TapRun{"TenQuickTaps", {0, .1, .1, .1, .1, .1, .1, .1, .1, .1}, true, 10},
        TapRun{"TheTenthTwoSecondsAfterTheFirst", {0, .2, .2, .2, .2, .2, .2, .2, .2, .2}, true, 10},
        TapRun{"NineQuickTaps", {0, .1, .1, .1, .1, .1, .1, .1, .1}, false, 9},
        TapRun{"NineThenAPauseThenOne", {0, .1, .1, .1, .1, .1, .1, .1, .1, 2.5}, false, 1},
        TapRun{"TenWithAPauseInTheMiddle", {0, .1, .1, .1, .1, 1.7, .1, .1, .1, .1}, false, 5}),
    [](const auto& info) { return info.param.name; });

TEST_F(CheatsFixture, AReleaseBuildDrawsNothingUntilActivatedThenOnlyItsShowButton) {
    CheatsManager& manager = Manager();
    Draw();
    EXPECT_FALSE(Drawn("Show"));
    manager.SetActive(true);
    Draw();
    EXPECT_TRUE(Drawn("Show"));
    EXPECT_FALSE(Drawn("Close")) << "the full menu waits for Show";
    EXPECT_FALSE(manager.CanvasObject()->ActiveSelf());
    ASSERT_TRUE(Tap("Show"));
    EXPECT_TRUE(manager.IsShow());
    EXPECT_TRUE(manager.CanvasObject()->ActiveSelf()) << "the strip that keeps touches from the game";
    // Tap ends with a frame after the release, so the opened menu has already been drawn here
    // without another Draw().
    for (const char* caption : {"Close", "Disable", "APP", "SDK", "Restart App", "Restart Scene",
                                "Clear Saved Data", "Open Console"})
        EXPECT_TRUE(Drawn(caption)) << caption;
    ASSERT_TRUE(Tap("Close"));
    EXPECT_FALSE(manager.IsShow());
    EXPECT_TRUE(manager.IsActive());
}

TEST_F(CheatsFixture, DisableStopsTheMenuAndBringsTheActivatorBack) {
    CheatsManager& manager = Manager();
    UICheatActivator& activator = Activator();
    Frame();
    // The tenth tap falls 9 x 0.05 = 0.45 s after the first, well within the window.
    for (int i = 0; i < 10; ++i) TapActivator(0.05);
    ASSERT_TRUE(manager.IsActive());
    ASSERT_TRUE(Tap("Show"));
    ASSERT_TRUE(Tap("Disable"));
    EXPECT_FALSE(manager.IsActive());
    EXPECT_TRUE(activator.GetGameObject().ActiveSelf());
    Draw();
    EXPECT_FALSE(Drawn("Show"));
}

TEST_F(CheatsFixture, ClearingTheStoredDataAsksFirstThenLeavesNothingAndRestarts) {
    PrefsController::SetInt(EPrefsKey::player_money, 500, true);
    PrefsController::SetInt(EPrefsKey::player_level_current, 4, true);
    CheatsManager& manager = Manager();
    manager.SetActive(true);
    ASSERT_TRUE(Tap("Show"));
    ASSERT_TRUE(Tap("Clear Saved Data"));
    EXPECT_TRUE(manager.IsConfirmingClear());
    // The default of 0 differs from the stored 500, so a cleared key could not pass for a kept
    // one.
    EXPECT_EQ(PrefsController::GetInt(EPrefsKey::player_money, 0), 500)
        << "nothing is cleared before the answer";
    ASSERT_TRUE(Tap("Cancel"));
    EXPECT_FALSE(manager.IsConfirmingClear());
    EXPECT_EQ(PrefsController::GetInt(EPrefsKey::player_money, 0), 500);

    ASSERT_TRUE(Tap("Clear Saved Data"));
    // Opened before the confirming tap, because the warning is logged while that tap's frames run.
    engine::log::ScopedLogCapture capture;
    ASSERT_TRUE(Tap("Yes, clear"));
    EXPECT_FALSE(PrefsController::HasKey(EPrefsKey::player_money, ""));
    EXPECT_FALSE(PrefsController::HasKey(EPrefsKey::player_level_current, ""));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "CheatsManager -> ClearData"));
    Frame();  // the load happens at the end of the frame
    // The fixture loaded scene 1, so index 0 can only come from the restart.
    EXPECT_EQ(world.ActiveScene().BuildIndex(), 0) << "restarted from the loading scene";
    EXPECT_TRUE(CheatsManager::HasInstance()) << "the menu survives the restart";
}

TEST_F(CheatsFixture, TheLogsPageOpensTheConsole) {
    Manager().SetActive(true);
    ASSERT_TRUE(Tap("Show"));
    ASSERT_TRUE(Tap("Open Console"));
    EXPECT_TRUE(console.IsShown());
}

TEST_F(CheatsFixture, PagesDrawInRegistrationOrderAndAPageRegisteredAgainKeepsItsPlace) {
    CheatsManager& manager = Manager();
    // The callbacks hold this vector by reference and some stay registered, so no frame may be
    // drawn once the test body has ended.
    std::vector<std::string> drawn;
    // A and B are empty because only their type identity matters, as the key a page is registered
    // and removed under.
    struct A {};
    struct B {};
    manager.AddCallback(
        ECheatTab::APP, [&] { drawn.push_back("a"); }, typeid(A));
    manager.AddCallback(
        ECheatTab::APP, [&] { drawn.push_back("b"); }, typeid(B));
    manager.AddCallback(
        ECheatTab::APP, [&] { drawn.push_back("a again"); }, typeid(A));
    manager.RemoveCallback(ECheatTab::GAME, typeid(A));  // a tab without pages: nothing happens
    manager.SetActive(true);
    ASSERT_TRUE(Tap("Show"));
    // The frames run by Tap have already drawn the pages, so the list is emptied to record exactly
    // one frame.
    drawn.clear();
    Draw();
    EXPECT_EQ(drawn, (std::vector<std::string>{"a again", "b"}));
    manager.RemoveCallback(ECheatTab::APP, typeid(B));
    drawn.clear();
    Draw();
    EXPECT_EQ(drawn, (std::vector<std::string>{"a again"}));
}

TEST_F(CheatsFixture, TheMenuIsLaidOutInA480By600Space) {
    // Each axis scales on its own: 1080 / 480 = 2.25 and 1920 / 600 = 3.2.
    const glm::vec2 scale = Manager().GuiScale({1080.0f, 1920.0f});
    EXPECT_FLOAT_EQ(scale.x, 2.25f);
    EXPECT_FLOAT_EQ(scale.y, 3.2f);
    Manager().SetActive(true);
    world.GetScreen().SetSize({1080, 1920});
    // The layer's scale is read after a frame has run with the new screen size; switching the menu
    // off below resets it without one.
    Frame();
    EXPECT_FLOAT_EQ(layer->Scale().x, 2.25f);
    Manager().SetActive(false);
    EXPECT_FLOAT_EQ(layer->Scale().x, 1.0f) << "other windows are drawn at their own size again";
}

}  // namespace
}  // namespace Corvane::Tools::test
