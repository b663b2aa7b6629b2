/*
 * Checks the rules that decide which level and theme a player gets, how many stars the money
 * earns, how progress is stored, and how traps are looked up. The configs are built in memory,
 * with empty asset paths in the references, so no content files are loaded. Level progress goes
 * through PrefsController, so the tests that complete levels run on the prefs fixture, while the
 * others need no stored state. The level tests share MakeLevels, which fills the lists first and
 * then initialises them.
 */
#include "project/configs/LevelsConfigs.hpp"
#include "project/configs/TrapsConfigs.hpp"

#include "../tools/PrefsFixture.hpp"

#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace Corvane::Project::Configs {
namespace {

std::shared_ptr<LevelConfig> MakeLevel(std::string path) {
    auto config = std::make_shared<LevelConfig>();
    config->_assetPath = std::move(path);
    return config;
}

// Makes `count` levels and `themes` colour themes, where `distance` is how many levels in a row
// share a theme. Initialize comes last so that it sees the full lists; MakeLevel itself sets no
// level index.
LevelsConfigs MakeLevels(int count, int themes = 3, int distance = 1) {
    LevelsConfigs levels;
    for (int i = 0; i < count; ++i)
        levels._configs.push_back({"", MakeLevel("levels/L" + std::to_string(i))});
    for (int i = 0; i < themes; ++i)
        levels._levelColorsConfigs.push_back({"", std::make_shared<LevelColorsConfig>()});
    levels._colorsDistance = distance;
    levels.Initialize();
    return levels;
}

// Past the ten authored levels, indexes are drawn in blocks of ten: 10 to 19, then 20 to 29, then
// 30 to 39. Ten different results per block mean that no level repeats before all the others have
// been drawn.
TEST(LevelsConfigsTest, AuthoredLevelsInOrderThenEachLevelOncePerTenRandomDraws) {
    engine::World world(42);
    LevelsConfigs levels = MakeLevels(10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(levels.GetLevelConfig(i, true)->GetLevelIndex(), i);
    for (int round = 0; round < 3; ++round) {
        std::set<int> drawn;
        for (int i = 10; i < 20; ++i)
            drawn.insert(levels.GetLevelConfig(i + round * 10, true)->GetLevelIndex());
        EXPECT_EQ(drawn.size(), 10u) << "round " << round;
    }
    // With false the index simply wraps round the list instead of being drawn: 12 % 10 = 2.
    EXPECT_EQ(levels.GetLevelConfig(12, false)->GetLevelIndex(), 2);
}

// The theme is (index / distance) % themes. With distance 2 and three themes, level 5 gives 5 / 2
// = 2, and level 6 gives 3 % 3 = 0, back to the first.
TEST(LevelsConfigsTest, ThemesFollowTheColourDistance) {
    LevelsConfigs levels = MakeLevels(1, 3, 2);
    const std::vector<int> expected{0, 0, 1, 1, 2, 2, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(
            levels.GetLevelColorConfig(i),
            levels._levelColorsConfigs[static_cast<std::size_t>(expected[static_cast<std::size_t>(i)])].Get())
            << i;
    // A distance of zero must not be divided by; it gives the first theme for level 5 as well.
    levels._colorsDistance = 0;
    EXPECT_EQ(levels.GetLevelColorConfig(5), levels._levelColorsConfigs[0].Get());
    EXPECT_EQ(MakeLevels(1, 0).GetLevelColorConfig(0), nullptr);
}

struct StarsCase {
    int money;
    int worth;
    int stars;
};

class StarsTest : public ::testing::TestWithParam<StarsCase> {};

TEST_P(StarsTest, StarsForMoney) {
    LevelConfig config;
    config.SetWorthValues(GetParam().worth);
    EXPECT_EQ(config.GetStarsByMoney(GetParam().money), GetParam().stars);
}

// The stars come at 25, 50 and 75 percent of the worth, each limit included: 24 of 100 gives none
// and 25 gives one. A worth of zero has no percentage, so any money taken, here 1, earns all three
// and no money earns none.
INSTANTIATE_TEST_SUITE_P(Money, StarsTest,
                         ::testing::Values(StarsCase{24, 100, 0}, StarsCase{25, 100, 1},
                                           StarsCase{49, 100, 1}, StarsCase{50, 100, 2},
                                           StarsCase{75, 100, 3}, StarsCase{100, 100, 3}, StarsCase{1, 0, 3},
                                           StarsCase{0, 0, 0}));

// Only one extension is removed, and only from the end, so "levels/a.json.json" keeps its first
// ".json".
TEST(LevelConfigTest, ResourcesPathDropsOnlyTheTemplateExtension) {
    EXPECT_EQ(MakeLevel("levels/Level01.json")->GetResourcesPath(), "levels/Level01");
    EXPECT_EQ(MakeLevel("levels/Level01")->GetResourcesPath(), "levels/Level01");
    EXPECT_EQ(MakeLevel("levels/a.json.json")->GetResourcesPath(), "levels/a.json");
}

struct CounterCase {
    int stored;       ///< the counter before the level was completed (-1: never stored)
    int playedIndex;  ///< the index of the level being played
    int configIndex;  ///< the authored config it plays
    int expected;
    const char* what;
};

// GoogleTest finds this overload through the type's namespace and prints the description for a
// failing case instead of the struct's raw bytes.
void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << c.what;
}

// The prefs fixture is already a GoogleTest fixture, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class CounterTest : public Tools::PrefsFixture, public ::testing::WithParamInterface<CounterCase> {};

// The counter becomes the larger of its old value and the played index plus one: 10 played at 10
// gives 11, while 12 played at 30 leaves 30. The played index and the config index differ for
// drawn levels, and only the played one may move the counter.
TEST_P(CounterTest, CompletingALevelStoresTheLevelAfterTheOnePlayedUnlessTheCounterIsAhead) {
    const CounterCase& c = GetParam();
    LevelsConfigs levels = MakeLevels(10);
    // For -1 the key is left unset, which is different from a stored 0 and stands for a fresh
    // install.
    if (c.stored >= 0) Tools::PrefsController::SetInt(Tools::EPrefsKey::player_level_current, c.stored, true);
    levels.SetLevelAsComplete(*levels._configs[static_cast<std::size_t>(c.configIndex)], c.playedIndex);
    EXPECT_EQ(Tools::PrefsController::GetInt(Tools::EPrefsKey::player_level_current, 0), c.expected)
        << c.what;
    EXPECT_TRUE(Tools::PrefsController::GetBool(Tools::EPrefsKey::game_level_complete,
                                                std::to_string(c.configIndex), false))
        << "the flag is the config's";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, CounterTest,
    ::testing::Values(CounterCase{-1, 0, 0, 1, "the first level on a fresh install"},
                      CounterCase{7, 7, 7, 8, "the level the counter names"},
                      CounterCase{7, 3, 3, 7, "replaying an earlier level"},
                      CounterCase{8, 7, 7, 8, "completing the same level again"},
                      CounterCase{10, 10, 4, 11, "the first level past the authored list"},
                      CounterCase{11, 11, 4, 12, "a drawn level reusing a config already played"},
                      CounterCase{25, 25, 0, 26, "far past the list, config 0"},
                      CounterCase{30, 12, 2, 30, "replaying a drawn level"}));

using ProgressTest = Tools::PrefsFixture;

// Completing index 7 moves the counter to 8, so level 7 counts as complete and level 8 does not.
// The tutorial mark is kept per config, so level 4 has none although the counter has passed it.
TEST_F(ProgressTest, CompletingATutorialLevelMarksItsTutorialAndTheCounterTellsWhatIsComplete) {
    LevelsConfigs levels = MakeLevels(10);
    levels._configs[3]->_isTutorLevel = true;
    levels.SetLevelAsComplete(*levels._configs[3], 3);
    levels.SetLevelAsComplete(*levels._configs[7], 7);
    EXPECT_TRUE(levels.IsLevelTutorComplete(*levels._configs[3]));
    EXPECT_FALSE(levels.IsLevelTutorComplete(*levels._configs[4]));
    EXPECT_TRUE(levels.IsLevelComplete(*levels._configs[7]));
    EXPECT_FALSE(levels.IsLevelComplete(*levels._configs[8]));
}

// The ids come back in the order of the config list, and a kind without a config gives null, so
// callers must check the result.
TEST(TrapsConfigsTest, LooksUpTrapsByKind) {
    using Pilfero::Game::EInteractiveItemId;
    TrapsConfigs traps;
    for (auto id : {EInteractiveItemId::TRAP_STUN_BANANA, EInteractiveItemId::TRAP_KILL_CATAPULT}) {
        auto config = std::make_shared<TrapConfig>();
        config->_itemId = id;
        traps._configs.push_back({"", config});
    }
    EXPECT_EQ(traps.GetItemsIds(), (std::vector<EInteractiveItemId>{EInteractiveItemId::TRAP_STUN_BANANA,
                                                                    EInteractiveItemId::TRAP_KILL_CATAPULT}));
    EXPECT_EQ(traps.GetItemConfig(EInteractiveItemId::TRAP_KILL_CATAPULT), traps._configs[1].Get());
    EXPECT_EQ(traps.GetItemConfig(EInteractiveItemId::TRAP_STUN_TOILET), nullptr);
}

}  // namespace
}  // namespace Corvane::Project::Configs
