/*
 * Checks how preferences are named, stored and kept across a restart, and then how the vibration
 * setting rests on them. The tests write through static calls, use the fixture's Restart to mimic
 * a new run, and read the values back. The settings tests take the same path one level up: a
 * controller is initialised, raises its event with the value in force, and leaves that value in
 * the store for the next run.
 */
#include "PrefsFixture.hpp"

#include "project/settings/SettingsController.hpp"

namespace Corvane::Tools {
namespace {

// The expected text joins key and postfix with an underscore; an empty postfix adds no underscore.
struct KeyCase {
    EPrefsKey key;
    const char* postfix;
    const char* text;
};

class PrefsKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PrefsKeyTest, KeyTextIsTheMemberNameAndPostfix) {
    EXPECT_EQ(PrefsController::GetKey(GetParam().key, GetParam().postfix), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PrefsKeyTest,
    ::testing::Values(KeyCase{EPrefsKey::player_level_current, "", "player_level_current"},
                      KeyCase{EPrefsKey::game_level_complete, "3", "game_level_complete_3"},
                      KeyCase{EPrefsKey::game_tutor_complete, "12", "game_tutor_complete_12"},
                      KeyCase{EPrefsKey::player_money, "", "player_money"},
                      KeyCase{EPrefsKey::settings_vibration_enable, "", "settings_vibration_enable"}));

using PrefsControllerTest = PrefsFixture;

TEST_F(PrefsControllerTest, BoolsAreStoredAsOneOrZeroAndAnyNonZeroReadsTrue) {
    EXPECT_TRUE(PrefsController::GetBool(EPrefsKey::game_level_complete, "1", true))
        << "absent key, default true";
    PrefsController::SetBool(EPrefsKey::game_level_complete, "1", true, true);
    // Reading through GetInt shows the stored number itself, with -1 as a default that no bool
    // would write.
    EXPECT_EQ(PrefsController::GetInt(EPrefsKey::game_level_complete, "1", -1), 1);
    PrefsController::SetBool(EPrefsKey::game_level_complete, "1", false, true);
    EXPECT_EQ(PrefsController::GetInt(EPrefsKey::game_level_complete, "1", -1), 0);
    // Postfix "2" makes a separate key, so the 0 stored under "1" plays no part here.
    PrefsController::SetInt(EPrefsKey::game_level_complete, "2", 2, true);
    EXPECT_TRUE(PrefsController::GetBool(EPrefsKey::game_level_complete, "2", false));
}

TEST_F(PrefsControllerTest, AutoSavedWritesSurviveARestart) {
    PrefsController::SetInt(EPrefsKey::player_money, 1234, true);
    PrefsController::SetString(EPrefsKey::app_user_id, "", "someone", true);
    PrefsController::SetFloat(EPrefsKey::app_remote_config, 2.5f, true);
    // The defaults passed below differ from the stored values, so a lost write cannot pass as a
    // kept one.
    Restart();
    EXPECT_EQ(PrefsController::GetInt(EPrefsKey::player_money, 0), 1234);
    EXPECT_EQ(PrefsController::GetString(EPrefsKey::app_user_id, "", ""), "someone");
    EXPECT_FLOAT_EQ(PrefsController::GetFloat(EPrefsKey::app_remote_config, 0.0f), 2.5f);
    PrefsController::DeleteKey(EPrefsKey::player_money, true);
    EXPECT_FALSE(PrefsController::HasKey(EPrefsKey::player_money, ""));
    PrefsController::Clear(true);
    // Checked after a restart, so the clearing must have reached the saved data and not just the
    // values in memory.
    Restart();
    EXPECT_FALSE(PrefsController::HasKey(EPrefsKey::app_user_id, ""));
}

using SettingsTest = PrefsFixture;
using Project::Settings::SettingsController;

TEST_F(SettingsTest, FirstRunTurnsVibrationOnAndStoresIt) {
    SettingsController settings;
    std::vector<bool> raised;
    // Subscribed before Initialize, because the event is raised during that call.
    settings.onVibrationEnable.Add(&raised, [&](bool v) { raised.push_back(v); });
    settings.Initialize();
    EXPECT_TRUE(settings.VibrationEnable());
    EXPECT_EQ(raised, std::vector<bool>{true});
    // Initialize stored the default as 1; the -1 would come back if the key were still absent.
    EXPECT_EQ(PrefsController::GetInt(EPrefsKey::settings_vibration_enable, -1), 1);
    settings.LateDispose();
}

TEST_F(SettingsTest, AStoredOffSurvivesRestarts) {
    {
        SettingsController settings;
        settings.Initialize();
        settings.SetVibrationEnable(false, true);
        settings.LateDispose();
    }
    // The first controller is gone by now, so the value can reach the second one only through the
    // saved preferences.
    Restart();
    SettingsController again;
    std::vector<bool> raised;
    again.onVibrationEnable.Add(&raised, [&](bool v) { raised.push_back(v); });
    again.Initialize();
    EXPECT_FALSE(again.VibrationEnable());
    // Initialize raises the event for a stored false too, so listeners learn the state at start
    // whichever way it is set.
    EXPECT_EQ(raised, std::vector<bool>{false});
    again.LateDispose();
}

}  // namespace
}  // namespace Corvane::Tools
