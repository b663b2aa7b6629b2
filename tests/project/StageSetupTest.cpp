// A stage built by hand: what it asks of the burglar as it becomes active, and which levels the set-up
// refuses because no star could ever be earned in them.
#include "engine/core/World.hpp"
#include "project/game/LevelItem.hpp"
#include "tools/RoutinesController.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace Corvane::Project::Game {
namespace {

class StageSetupTest : public ::testing::Test {
  protected:
    StageSetupTest() { Tools::RoutinesController::Instance(); }

    /// A level of one stage per entry of `stageWorths`; each stage holds one valuable per worth given.
    LevelItem& BuildLevel(const std::vector<std::vector<int>>& stageWorths) {
        engine::World::ConstructionScope scope(world);
        engine::GameObject& levelObject = world.CreateGameObject("Level");
        auto& level = levelObject.AddComponent<LevelItem>();
        for (const auto& worths : stageWorths) {
            engine::GameObject& stageObject = world.CreateGameObject("Stage", &levelObject.GetTransform());
            auto& items = world.CreateGameObject("Valuables", &stageObject.GetTransform())
                              .AddComponent<Pilfero::Game::LevelWorthItemsController>();
            for (int worth : worths) {
                auto& item = world.CreateGameObject("Gem", &items.GetTransform())
                                 .AddComponent<Pilfero::Game::WorthMoneyInteractiveItem>();
                item._value = worth;
                items._items.emplace_back(&item);
            }
            auto& stage = stageObject.AddComponent<LevelStageItem>();
            stage._interactiveItemsController = &items;
            level._stages.emplace_back(&stage);
        }
        return level;
    }
    /// Sets the stage up as the levels controller does, then activates it.
    void Start(LevelItem& level, LevelStageItem& stage) {
        level.Initialize();
        level.SetConfigs(&gameConfigs, &levelsConfigs, &config);
        level.Restart(true);
        stage.onNeedToExit.Add(&exits, [this](LevelStageItem*, bool value) { exits.push_back(value); });
        stage.SetActive(true);
    }

    engine::World world;
    Configs::GameConfigs gameConfigs;
    Configs::LevelsConfigs levelsConfigs;
    Configs::LevelConfig config;
    std::vector<bool> exits;
};

TEST_F(StageSetupTest, AStageWithNothingToTakeAsksTheBurglarToLeaveOnceItIsActive) {
    config._scoresStars = {0, 50};  // leaving empty-handed still earns the first star here
    LevelItem& level = BuildLevel({{}, {40}});
    LevelStageItem& empty = *level._stages[0];
    Start(level, empty);
    EXPECT_TRUE(empty.IsNeedToExit());
    EXPECT_EQ(exits, std::vector<bool>{true}) << "raised once, after the stage became active";
    EXPECT_FALSE(empty.IsAlarm());
}

TEST_F(StageSetupTest, AStageWhoseValuablesAreAllTakenAsksAgainWhenItIsActivatedAgain) {
    LevelItem& level = BuildLevel({{30, 70}});
    LevelStageItem& stage = *level._stages[0];
    Start(level, stage);
    EXPECT_FALSE(stage.IsNeedToExit()) << "there is loot to take";
    auto& items = *stage._interactiveItemsController;
    for (auto& item : items._items) items.TakeItem(*item);
    EXPECT_TRUE(stage.IsNeedToExit());

    // Reset without touching the parts (the valuables stay taken), then started again.
    stage.SetActive(false);
    stage.Restart(false);
    exits.clear();
    stage.SetActive(true);
    EXPECT_TRUE(stage.IsNeedToExit());
    EXPECT_EQ(exits, std::vector<bool>{true});
}

struct WorthCase {
    std::vector<std::vector<int>> stages;
    std::vector<std::int32_t> thresholds;
    const char* expectedProblem;  ///< empty when the level is accepted
};

void PrintTo(const WorthCase& c, std::ostream* os) {
    *os << c.stages.size() << " stage(s), expecting \"" << c.expectedProblem << '"';
}

class LevelWorthCheckTest : public StageSetupTest, public ::testing::WithParamInterface<WorthCase> {};

TEST_P(LevelWorthCheckTest, RefusesLevelsInWhichNoStarCanBeEarned) {
    const WorthCase& c = GetParam();
    config._scoresStars = c.thresholds;
    const std::string problem = BuildLevel(c.stages).CheckStagesWorth(config);
    if (std::string(c.expectedProblem).empty())
        EXPECT_EQ(problem, "");
    else
        EXPECT_NE(problem.find(c.expectedProblem), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelWorthCheckTest,
    ::testing::Values(WorthCase{{{25, 75}}, {25, 50, 75}, ""}, WorthCase{{{60}, {40}}, {25, 50, 75}, ""},
                      WorthCase{{{90}, {10}}, {25, 50, 75}, "stage 1 is worth 10 of 100"},
                      WorthCase{{{}}, {25, 50, 75}, "worth nothing in total"},
                      WorthCase{{{}, {}}, {0, 50}, "worth nothing in total"},
                      WorthCase{{{0, 0}}, {0}, "worth nothing in total"},
                      WorthCase{{{}, {40}}, {0, 50}, ""}));

}  // namespace
}  // namespace Corvane::Project::Game
