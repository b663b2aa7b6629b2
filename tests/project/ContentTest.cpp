// The shipped configs load, and broken copies of them are refused with the file and the field.
#include "GameAppFixture.hpp"

#include "engine/log/LogCapture.hpp"
#include "project/ConfigsInstaller.hpp"
#include "project/ProjectTypes.hpp"
#include "project/configs/TrapConfig.hpp"

#include <fstream>

#include <unistd.h>

namespace Corvane::Project {
namespace {

// Checks how config assets load from JSON, using the shipped files and deliberately damaged copies
// of them. The fixture registers the project's types, and each test then opens an asset database
// on that registry. Tests that need a changed file copy the shipped assets into a temporary
// folder, overwrite a single JSON file there and load from the copy, so the real assets stay
// untouched. A refused load has to return null and leave a summary in `ContentErrors` that leads a
// person to the file and the field.
class ContentTest : public ::testing::Test {
  protected:
    ContentTest() { RegisterProjectTypes(registry); }
    engine::TypeRegistry registry;
    engine::World world;
};

TEST_F(ContentTest, ShippedConfigsLoadCompletely) {
    engine::AssetDatabase db(ShippedAssets(), registry);
    engine::ContentErrors errors;
    // Loading the installer pulls in the level, trap and game configs it refers to, so this one
    // call covers them together. The assertion stops the test before the pointer is followed
    // below, and prints the collected errors.
    auto configs = db.Load<ConfigsInstaller>(kConfigsInstallerPath, &errors);
    ASSERT_TRUE(configs) << errors.Summary();
    // Levels and colour themes have lower bounds, so more can be added without touching this test.
    // The trap count is exact: a fifth trap config means changing the 4 here.
    EXPECT_GE(configs->_levelsConfigs->Count(), 3u);
    EXPECT_GE(configs->_levelsConfigs->_levelColorsConfigs.size(), 3u);
    EXPECT_EQ(configs->_trapsConfigs->GetItemsIds().size(), 4u);
    EXPECT_FLOAT_EQ(configs->_gameConfigs->GetAlarmDelay(), 0.25f);
}

struct BrokenConfig {
    const char* name;
    // Written without an extension, as `Load` takes it. The test adds ".json" itself when it
    // writes the file and when it looks for the file name in the summary.
    const char* path;
    const char* json;
    // Searched for as a substring of the summary, so a case may give just the start of a message,
    // as NegativeAlarm does with the field alone.
    const char* expected;
};

// Takes the registry from `ContentTest` and adds only the parameter interface. `TestWithParam`
// would bring in a second `::testing::Test` base.
class BrokenConfigTest : public ContentTest, public ::testing::WithParamInterface<BrokenConfig> {};

TEST_P(BrokenConfigTest, IsRefusedNamingTheFileAndField) {
    // The case name is part of the folder name, which keeps the cases apart when they run in
    // parallel.
    const auto root =
        std::filesystem::temp_directory_path() / ("pilfero-content-" + std::string(GetParam().name));
    // A folder left by an interrupted run has to go first: the copy below does not ask to
    // overwrite, so it would fail on files that already exist.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::filesystem::copy(ShippedAssets(), root, std::filesystem::copy_options::recursive);
    // Opening the stream truncates the shipped file, so the case's JSON replaces it whole and
    // omitted fields are really absent. The unnamed stream closes at the end of this statement,
    // before the database reads the file.
    std::ofstream(root / (std::string(GetParam().path) + ".json")) << GetParam().json;
    engine::AssetDatabase db(root, registry);
    engine::log::ScopedLogCapture capture;
    engine::ContentErrors errors;
    // The checks from here on are EXPECT rather than ASSERT, so a failing case still reaches the
    // removal of its folder at the end.
    EXPECT_EQ(db.Load(GetParam().path, &errors), nullptr);
    const std::string summary = errors.Summary();
    EXPECT_NE(summary.find(std::string(GetParam().path) + ".json"), std::string::npos) << summary;
    EXPECT_NE(summary.find(GetParam().expected), std::string::npos) << summary;
    std::filesystem::remove_all(root);
}

// Positions in the expected paths count from zero: in `[25, "half", 75]` the bad entry is
// `/fields/_scoresStars/1`, and a repeat in third place is reported at 2 with its first use at 0.
// The lambda at the end turns each case name into the test's name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Configs, BrokenConfigTest,
    ::testing::Values(
        BrokenConfig{"NegativeTimer", "configs/levels/Level02",
                     R"({ "asset": "LevelConfig", "fields": { "_timer": -5 } })",
                     "/fields/_timer: must not be negative"},
        BrokenConfig{"NegativeAlarm", "configs/GameConfigs",
                     R"({ "asset": "GameConfigs", "fields": { "_alarmDelay": -0.1 } })",
                     "/fields/_alarmDelay"},
        BrokenConfig{
            "EmptyLevelList", "configs/LevelsConfigs",
            R"({ "asset": "LevelsConfigs", "fields": { "_configs": [], "_levelColorsConfigs": ["configs/themes/Dusk"] } })",
            "/fields/_configs: at least one level is needed"},
        BrokenConfig{"ThresholdNotANumber", "configs/levels/Level01",
                     R"({ "asset": "LevelConfig", "fields": { "_scoresStars": [25, "half", 75] } })",
                     "/fields/_scoresStars/1: expected a whole number"},
        BrokenConfig{"UnknownItemId", "configs/traps/StunToilet",
                     R"({ "asset": "TrapConfig", "fields": { "_itemId": "TRAP_LASER" } })",
                     "/fields/_itemId: unknown EInteractiveItemId 'TRAP_LASER'"},
        BrokenConfig{
            "MissingLevelFile", "configs/LevelsConfigs",
            R"({ "asset": "LevelsConfigs", "fields": { "_configs": ["configs/levels/Nope"], "_levelColorsConfigs": ["configs/themes/Dusk"] } })",
            "/fields/_configs/0: cannot use asset 'configs/levels/Nope'"},
        BrokenConfig{"LevelWithoutTemplate", "configs/levels/Level02",
                     R"({ "asset": "LevelConfig", "fields": { "_assetPath": "" } })",
                     "/fields/_assetPath: the path of the object template is missing"},
        BrokenConfig{
            "LevelTemplateMissing", "configs/levels/Level02",
            R"({ "asset": "LevelConfig", "fields": { "_assetPath": "levels/Level99.json" } })",
            "/fields/_assetPath: names no template: no such asset (resources path 'levels/Level99')"},
        BrokenConfig{"LevelTemplateOutsideTheAssets", "configs/levels/Level02",
                     R"({ "asset": "LevelConfig", "fields": { "_assetPath": "../Level01" } })",
                     "/fields/_assetPath: names no template: resources path '../Level01' is refused"},
        BrokenConfig{
            "TrapTemplateMissing", "configs/traps/StunToilet",
            R"({ "asset": "TrapConfig", "fields": { "_itemId": "TRAP_STUN_TOILET", "_assetPath": "traps/Sink" } })",
            "/fields/_assetPath: names no template: no such asset (resources path 'traps/Sink')"},
        BrokenConfig{
            "TrapTemplateIsAFolder", "configs/traps/StunToilet",
            R"({ "asset": "TrapConfig", "fields": { "_itemId": "TRAP_STUN_TOILET", "_assetPath": "traps" } })",
            "/fields/_assetPath: names no template"},
        BrokenConfig{
            "ItemIdNumberOfNoKind", "configs/traps/StunToilet",
            R"({ "asset": "TrapConfig", "fields": { "_itemId": 2013, "_assetPath": "traps/StunToilet" } })",
            "/fields/_itemId: no EInteractiveItemId has the number 2013"},
        BrokenConfig{
            "LevelListedTwice", "configs/LevelsConfigs",
            R"({ "asset": "LevelsConfigs", "fields": { "_configs": ["configs/levels/Level01", "configs/levels/Level02", "configs/levels/Level01"], "_levelColorsConfigs": ["configs/themes/Dusk"] } })",
            "/fields/_configs/2: 'configs/levels/Level01' is listed twice (also at 0)"},
        BrokenConfig{
            "TwoTrapsOfOneKind", "configs/TrapsConfigs",
            R"({ "asset": "TrapsConfigs", "fields": { "_configs": ["configs/traps/StunBanana", "configs/traps/StunToilet", "configs/traps/StunBanana"] } })",
            "/fields/_configs/2: 'configs/traps/StunBanana' is a second TRAP_STUN_BANANA trap"}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the ItemIdNumberOfNoKind case: 2121 belongs to an enumerator and is accepted,
// while 2013 belongs to none and is refused.
TEST_F(ContentTest, ATrapKindMayBeWrittenByItsNumber) {
    const auto root =
        std::filesystem::temp_directory_path() / ("pilfero-item-number-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    // No `create_directories` is needed before this, because a recursive copy creates the target
    // folder itself.
    std::filesystem::copy(ShippedAssets(), root, std::filesystem::copy_options::recursive);
    std::ofstream(root / "configs/traps/KillCatapult.json")
        << R"({ "asset": "TrapConfig", "fields": { "_itemId": 2121, "_assetPath": "traps/KillCatapult" } })";
    engine::AssetDatabase db(root, registry);
    engine::ContentErrors errors;
    auto trap = db.Load<Configs::TrapConfig>("configs/traps/KillCatapult", &errors);
    ASSERT_TRUE(trap) << errors.Summary();
    EXPECT_EQ(trap->GetItemId(), Pilfero::Game::EInteractiveItemId::TRAP_KILL_CATAPULT);
    std::filesystem::remove_all(root);
}

// Only the level file is damaged, yet the load starts at the installer. The failure has to travel
// up through the level list and make the whole installer null, instead of yielding one with a
// level missing.
TEST_F(ContentTest, ABrokenLevelIsReportedThroughTheInstallerThatNeedsIt) {
    const auto root = std::filesystem::temp_directory_path() / "pilfero-content-nested";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::filesystem::copy(ShippedAssets(), root, std::filesystem::copy_options::recursive);
    std::ofstream(root / "configs/levels/Level03.json")
        << R"({ "asset": "LevelConfig", "fields": { "_timer": "long" } })";
    engine::AssetDatabase db(root, registry);
    engine::log::ScopedLogCapture capture;
    engine::ContentErrors errors;
    EXPECT_EQ(db.Load(kConfigsInstallerPath, &errors), nullptr);
    // File and field are matched as one piece of text here, so the message must tie the field to
    // Level03.json even though another asset was asked for.
    EXPECT_NE(errors.Summary().find("Level03.json: /fields/_timer"), std::string::npos) << errors.Summary();
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Corvane::Project
