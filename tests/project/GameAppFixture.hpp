#pragma once
// Runs the real game composition headless on the shipped assets, with a fresh data folder.

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/composition/SceneComposition.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/App.hpp"
#include "engine/platform/InputEvents.hpp"
#include "project/PilferoApp.hpp"
#include "project/game/GameController.hpp"
#include "project/game/LevelStageItem.hpp"
#include "project/game/LevelsController.hpp"
#include "tools/PrefsController.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace Corvane::Project {

inline std::filesystem::path ShippedAssets() {
    const char* env = std::getenv("PILFERO_ASSETS");
    return env != nullptr ? std::filesystem::path(env) : std::filesystem::path("assets");
}

/// The level road starts with the tutorial levels; the authored play levels follow them.
inline constexpr int kTutorialLevels = 3;
inline constexpr int kFirstPlayLevel = kTutorialLevels;

class GameAppFixture : public ::testing::Test {
  protected:
    GameAppFixture() {
        std::random_device rd;
        dataDir = std::filesystem::temp_directory_path() / ("pilfero-game-" + std::to_string(rd()));
        std::filesystem::create_directories(dataDir);
        options.headless = true;  // the local services run on frames, as in any headless run
    }

  public:
    ~GameAppFixture() override {
        if (game) game->Shutdown();
        app.reset();
        world.reset();
        Tools::PrefsController::Close();
        std::filesystem::remove_all(dataDir);
    }

  protected:
    /// Builds the world and the game's composition, then loads the first scene.
    void Start() {
        world = std::make_unique<engine::World>(1);
        world->GetScreen().SetSize(screen);  // as the app does before the game sets itself up
        auto& assets = world->AddSystem<engine::AssetDatabase>(ShippedAssets(), registry);
        assets.SetCompletion(engine::AssetCompletion::NextFrame);  // as a headless run: frame for frame
        input = &world->AddSystem<engine::InputQueue>();
        BeforeSetup();
        game = std::make_unique<PilferoApp>();
        app = std::make_unique<engine::AppContext>(
            engine::AppContext{*world, registry, assets, options, dataDir, nullptr});
        game->Setup(*app);
        // As if the player had got this far: the level counter is read when the game scene composes.
        if (startLevel > 0)
            Tools::PrefsController::SetInt(Tools::EPrefsKey::player_level_current, startLevel, true);
        world->LoadSceneNow(kLoadingSceneIndex);
    }
    /// Runs once the world exists, before the game composes itself: where a test puts stand-ins
    /// into the world's singletons.
    virtual void BeforeSetup() {}
    void Step(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) world->Step(dt);
    }
    /// Steps until the active scene has `buildIndex` (at most `limit` frames); the frames it took.
    int StepUntilScene(int buildIndex, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (world->ActiveScene().BuildIndex() == buildIndex) return i;
            world->Step(1.0f / 60.0f);
        }
        return -1;
    }
    /// Steps until `done` holds (at most `limit` frames); false when it never did.
    template <class Done>
    bool StepUntil(Done done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            world->Step(1.0f / 60.0f);
        }
        return done();
    }
    /// Steps until the game has a stage active and no level loading; that stage, or null.
    Game::LevelStageItem* StepUntilStageActive(int limit = 600) {
        const auto current = [&]() -> Game::LevelStageItem* {
            auto* levels = world->FindFirstActive<Game::LevelsController>();
            auto* level = levels != nullptr ? levels->GetCurrentLevelItem() : nullptr;
            auto* stage = level != nullptr ? level->GetCurrentStageItem() : nullptr;
            auto* controller = world->FindFirstActive<Game::GameController>();
            const bool ready =
                stage != nullptr && stage->IsActive() && controller != nullptr && !controller->IsLoading();
            return ready ? stage : nullptr;
        };
        return StepUntil([&] { return current() != nullptr; }, limit) ? current() : nullptr;
    }
    template <class T>
    T* Resolve() {
        auto* composition = world->FindFirstActive<engine::SceneComposition>();
        return composition != nullptr && composition->GetContainer() != nullptr
                   ? composition->GetContainer()->TryResolve<T>()
                   : nullptr;
    }

    std::filesystem::path dataDir;
    /// The level index the game starts at (set before Start).
    int startLevel = 0;
    glm::ivec2 screen = engine::Screen::kHeadlessSize;  ///< the world's screen from its start
    engine::AppOptions options;
    engine::TypeRegistry registry;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<PilferoApp> game;
    std::unique_ptr<engine::AppContext> app;
    engine::InputQueue* input = nullptr;  ///< what the window would feed; read during the next frame
};

}  // namespace Corvane::Project
