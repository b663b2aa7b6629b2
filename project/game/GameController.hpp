#pragma once
// Drives the game from level to level: starts the first level once the game scene is composed,
// moves to the next stage after one is completed, reacts to the level's outcome (progress saved,
// haptic, result screen) and carries out Continue and Restart. The level info screen covers every
// level switch and restart.

#include "engine/core/Component.hpp"
#include "engine/di/Hooks.hpp"
#include "engine/di/Inject.hpp"
#include "game/ui/UIResultScreens.hpp"
#include "project/configs/GameConfigs.hpp"
#include "project/configs/LevelsConfigs.hpp"
#include "project/game/LevelsController.hpp"
#include "project/game/ui/UILevelInfoScreen.hpp"
#include "tools/AppLifecycleController.hpp"
#include "tools/RoutinesController.hpp"

namespace Corvane::Project::Game {

class GameController : public engine::Component,
                       public engine::di::IInitializable,
                       public engine::di::IDisposable {
  public:
    using Injects = engine::di::Inject<Configs::GameConfigs, Configs::LevelsConfigs,
                                       Tools::AppLifecycleController, LevelsController,
                                       Tools::RoutinesController, Pilfero::Game::UI::UILevelCompleteScreen,
                                       Pilfero::Game::UI::UILevelFailedScreen, UI::UILevelInfoScreen>;

    void Initialize(Configs::GameConfigs& gameConfigs) { _gameConfigs = &gameConfigs; }
    void Initialize(Configs::LevelsConfigs& levelsConfigs) { _levelsConfigs = &levelsConfigs; }
    void Initialize(Tools::AppLifecycleController& hub);
    void Initialize(LevelsController& levelsController);
    void Initialize(Tools::RoutinesController& routines) { _routinesController = &routines; }
    void Initialize(Pilfero::Game::UI::UILevelCompleteScreen& screen);
    void Initialize(Pilfero::Game::UI::UILevelFailedScreen& screen);
    void Initialize(UI::UILevelInfoScreen& screen) { _levelInfoScreen = &screen; }

    /// Start-up hook: the first level starts.
    void Initialize() override;
    void Dispose() override;

    bool CheckNextStep(bool loadLevelItem, bool loadLevelStage);
    /// Restarts the current level behind the info screen. False before any level config exists, and
    /// while a level or stage is loading (a restart then would race the load).
    bool RestartLevel(bool force);
    bool IsLoading() const { return isLoading_; }
    bool IsRestarting() const { return isRestarting_; }
    bool IsStarted() const { return started_; }
    /// Seconds since the current level item was set up, rounded up: the engine's unscaled clock,
    /// which a headless run steps with its frame times.
    int LevelTimeSeconds() const;

  private:
    bool LoadLevelItem();
    bool CheckNextLevelStageItem(bool loadLevelStage);
    bool CheckNextLevelItem(bool loadLevelItem);
    engine::Routine LoadLevelItemRoutine(float delay);
    engine::Routine LoadStageItemRoutine(engine::Handle<LevelItem> level, float delay);

    void OnLevelConfigSet(int levelIndex, Configs::LevelConfig* levelConfig);
    void OnLevelItemSet(int levelId, LevelItem* levelItem);
    void OnLevelStageItemSet(LevelStageItem* stage);
    void OnLevelStageItemStart(LevelStageItem*) {}
    void OnLevelStageItemComplete(LevelStageItem*) { CheckNextStep(false, true); }
    void OnLevelItemComplete(LevelItem* levelItem);
    void OnLevelItemFailed(LevelItem* levelItem, EGameFailedReason reason);
    void OnLevelCompleteButtonClick() { CheckNextStep(true, false); }
    void OnLevelRestartButtonClick() { RestartLevel(false); }
    // Pausing and resuming neither pauses nor changes the level (the hub relays the same callback).
    void OnAppPause(bool) override {}
    void OnCreate() override;

    Configs::GameConfigs* _gameConfigs = nullptr;
    Configs::LevelsConfigs* _levelsConfigs = nullptr;
    engine::Handle<LevelsController> _levelsController;
    Tools::RoutinesController* _routinesController = nullptr;
    engine::Handle<Pilfero::Game::UI::UILevelCompleteScreen> _levelCompleteScreen;
    engine::Handle<Pilfero::Game::UI::UILevelFailedScreen> _levelFailedScreen;
    engine::Handle<UI::UILevelInfoScreen> _levelInfoScreen;
    engine::Handle<Tools::AppLifecycleController> hub_;
    bool isLoading_ = false;
    bool isRestarting_ = false;
    bool started_ = false;
    double _levelStartTime = 0.0;  ///< [s] the world's unscaled time when the level item was set up
};

class DevGameController : public GameController {};

}  // namespace Corvane::Project::Game
