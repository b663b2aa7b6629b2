// The development scene plays a copy of a hand-placed level.
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/core/World.hpp"
#include "project/ProjectTypes.hpp"
#include "project/game/DevLevelsController.hpp"
#include "tools/RoutinesController.hpp"

#include <gtest/gtest.h>

namespace Corvane::Project::Game::Dev {
namespace {

// Builds a small level by hand, with one stage and one valuable, and gives it to the development
// controller as its template. After both `Initialize` calls the template must be inactive. Loading
// must then produce a separate active copy under the root transform and announce the level's
// config, but no colour theme.
TEST(DevLevelsControllerTest, PlaysACopyOfTheHandPlacedLevelWithoutAThemeEvent) {
    engine::TypeRegistry registry;
    RegisterProjectTypes(registry);
    engine::World world;
    world.AddSystem<engine::AssetDatabase>("unused-assets", registry);
    Tools::RoutinesController::Instance();
    Configs::GameConfigs gameConfigs;
    Configs::LevelsConfigs levelsConfigs;
    auto config = std::make_shared<Configs::LevelConfig>();

    // Declared outside the block because the checks after the construction scope still use them.
    DevLevelsController* controller = nullptr;
    LevelItem* placed = nullptr;
    engine::Transform* root = nullptr;
    {
        // The components are created and wired to each other inside this scope. It closes before
        // `Initialize` is called, so by then the controller's template, config and root are all
        // set.
        engine::World::ConstructionScope scope(world);
        root = &world.CreateGameObject("Levels").GetTransform();
        engine::GameObject& level = world.CreateGameObject("HandPlaced");
        placed = &level.AddComponent<LevelItem>();
        engine::GameObject& stageObject = world.CreateGameObject("Stage", &level.GetTransform());
        auto& items = world.CreateGameObject("Valuables", &stageObject.GetTransform())
                          .AddComponent<Pilfero::Game::LevelWorthItemsController>();
        items._items.emplace_back(&world.CreateGameObject("Gem", &items.GetTransform())
                                       .AddComponent<Pilfero::Game::WorthMoneyInteractiveItem>());
        auto& stage = stageObject.AddComponent<LevelStageItem>();
        stage._interactiveItemsController = &items;
        placed->_stages.emplace_back(&stage);
        controller = &world.CreateGameObject("LevelsController").AddComponent<DevLevelsController>();
        controller->_devLevelItem = placed;
        controller->_devLevelConfig = {"", config};
        controller->_rootTransform = root;
    }
    controller->Initialize(gameConfigs);
    controller->Initialize(levelsConfigs);
    EXPECT_FALSE(placed->GetGameObject().ActiveSelf()) << "the hand-placed level is only a template";

    int themes = 0;
    std::vector<Configs::LevelConfig*> configs;
    // Both listeners are added after `Initialize` and before the load, so they count just what the
    // load raises.
    controller->onLevelColorsConfigSet.Add(&themes, [&](int, Configs::LevelColorsConfig*) { ++themes; });
    controller->onLevelConfigSet.Add(&configs, [&](int, Configs::LevelConfig* c) { configs.push_back(c); });
    bool loaded = false;
    // `loaded` is checked with no world step in between, so the callback has to run before this
    // call returns.
    controller->LoadCurrentLevelItem([&](bool ok) { loaded = ok; });
    EXPECT_TRUE(loaded);
    EXPECT_EQ(themes, 0);
    // Exactly one event is expected, carrying the very pointer made above: the level is copied,
    // its config is not.
    EXPECT_EQ(configs, std::vector<Configs::LevelConfig*>{config.get()});
    LevelItem* copy = controller->GetCurrentLevelItem();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, placed);
    EXPECT_EQ(copy->GetTransform().Parent(), root);
    EXPECT_TRUE(copy->IsActive());
    EXPECT_FALSE(placed->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Corvane::Project::Game::Dev
