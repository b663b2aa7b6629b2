/*
 * Turns screen buttons, level events and stage events into level loads, stage changes and
 * restarts. A load shows the info screen, waits in a routine, asks the levels controller for the
 * item and then checks for a next step; each new level item and stage gets this controller's
 * handlers as it is announced. Two flags, isLoading_ and isRestarting_, keep loads and restarts
 * from overlapping and are cleared in the final callback or routine. The overloads that receive
 * the collaborators have to run before the parameterless Initialize, because a load is refused
 * without the levels controller and the game configs.
 */
#include "project/game/GameController.hpp"

#include "analytics/AnalyticsController.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "tools/VibrationController.hpp"

#include <algorithm>
#include <cmath>

namespace Corvane::Project::Game {

using Pilfero::Game::UI::UILevelCompleteScreen;
using Pilfero::Game::UI::UILevelFailedScreen;

void GameController::Initialize(Tools::AppLifecycleController& hub) {
    hub_ = &hub;
    hub.onApplicationPause.Resubscribe<&GameController::OnAppPause>(this);
}

void GameController::Initialize(LevelsController& levelsController) {
    _levelsController = &levelsController;
    levelsController.onLevelConfigSet.Resubscribe<&GameController::OnLevelConfigSet>(this);
    levelsController.onLevelItemSet.Resubscribe<&GameController::OnLevelItemSet>(this);
}

void GameController::Initialize(UILevelCompleteScreen& screen) {
    _levelCompleteScreen = &screen;
    screen.onRestartButtonClick.Resubscribe<&GameController::OnLevelRestartButtonClick>(this);
    screen.onContinueButtonClick.Resubscribe<&GameController::OnLevelCompleteButtonClick>(this);
}

void GameController::Initialize(UILevelFailedScreen& screen) {
    _levelFailedScreen = &screen;
    screen.onRestartButtonClick.Resubscribe<&GameController::OnLevelRestartButtonClick>(this);
}

void GameController::Initialize() {
    started_ = true;
    engine::log::Info("GameController", "Initialize", "the game scene is composed");
    LoadLevelItem();
}

// Touches the hub only while its singleton exists and the handle still resolves, so disposing
// after the hub has gone does nothing.
void GameController::Dispose() {
    if (Tools::AppLifecycleController::HasInstance())
        if (auto* hub = hub_.Get()) hub->onApplicationPause.Remove<&GameController::OnAppPause>(this);
}

// Gives the level clock a base before any level item is set; OnLevelItemSet moves it for each
// item.
void GameController::OnCreate() {
    _levelStartTime = GetWorld().GetTime().unscaledTime;
}

// Negative spans are clamped to 0 before rounding up: 12.2 s gives 13, exactly 12 s gives 12.
int GameController::LevelTimeSeconds() const {
    const double elapsed = GetWorld().GetTime().unscaledTime - _levelStartTime;
    return static_cast<int>(std::ceil(std::max(0.0, elapsed)));
}

// Tries a stage change first and a level change only if no stage was started. The flags say what
// the caller permits: a completed stage allows only a stage change, so the end of the last stage
// waits for the Continue button, which allows only a level change.
bool GameController::CheckNextStep(bool loadLevelItem, bool loadLevelStage) {
    if (CheckNextLevelStageItem(loadLevelStage)) return true;
    return CheckNextLevelItem(loadLevelItem);
}

bool GameController::LoadLevelItem() {
    if (isLoading_ || !_levelsController || _gameConfigs == nullptr) return false;
    // A restart still fading in its info screen loses that fade to this load, so its callback
    // never runs: the load supersedes it and releases its guard, and ends in a shown level itself.
    if (isRestarting_) {
        engine::log::Info("GameController", "LoadLevelItem", "a pending restart gives way to the level load");
        isRestarting_ = false;
    }
    // Set before the info screen starts to show, so a second load or a restart asked for during
    // the fade is refused. LoadLevelItemRoutine clears it.
    isLoading_ = true;
    const float delay = _gameConfigs->LevelsChangeDelay();
    // Runs once the info screen covers the level, or at once when there is no such screen. The
    // handle is tested before any member is read, since the fade may end after this controller is
    // destroyed.
    auto afterShow = [this, self = engine::Handle<GameController>(this), delay] {
        if (!self) return;  // the screen outlived the controller
        if (_routinesController != nullptr)
            _routinesController->StartSceneRoutine(LoadLevelItemRoutine(delay));
    };
    if (auto* info = _levelInfoScreen.Get())
        info->DoShow(_levelsController->GetCurrentLevelIndex(), _levelsController->GetCurrentLevelConfig(),
                     afterShow);
    else
        afterShow();
    return true;
}

// The load routines run on the routine runner, which outlives this controller: after a wait they
// end at once if the controller has gone.
engine::Routine GameController::LoadLevelItemRoutine(float delay) {
    const engine::Handle<GameController> self(this);
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    if (!self) co_return;
    // Without a levels controller nothing would call back, so the guard is released here.
    if (!_levelsController) {
        isLoading_ = false;
        co_return;
    }
    _levelsController->LoadCurrentLevelItem([this, self](bool) {
        if (!self) return;
        if (auto* info = _levelInfoScreen.Get()) info->DoHide(nullptr);
        // Must be cleared before CheckNextStep: that call may start another load, which
        // LoadLevelItem would refuse, or a stage change, whose own guard a later reset would wipe
        // out.
        isLoading_ = false;
        CheckNextStep(true, true);
    });
}

// Starts a stage change when the level is unfinished, its current stage is not in play and an
// incomplete stage remains. Returns false if there is no level or current stage yet, or if the
// caller did not permit the change.
bool GameController::CheckNextLevelStageItem(bool loadLevelStage) {
    LevelItem* level = _levelsController ? _levelsController->GetCurrentLevelItem() : nullptr;
    if (level == nullptr || level->IsComplete()) return false;
    LevelStageItem* stage = level->GetCurrentStageItem();
    if (stage == nullptr) return false;
    if (stage->IsActive() && !stage->IsComplete()) return false;
    if (level->GetNextLevelStageItem() == nullptr || !loadLevelStage) return false;
    isLoading_ = true;
    if (_routinesController != nullptr)
        _routinesController->StartSceneRoutine(
            LoadStageItemRoutine(level, _gameConfigs->StagesChangeDelay()));
    return true;
}

// The level is held by handle because it may be destroyed during the wait; the guard is then still
// released. As the wait lasts at least a frame, the stage swap happens outside the completion
// event that led here.
engine::Routine GameController::LoadStageItemRoutine(engine::Handle<LevelItem> level, float delay) {
    const engine::Handle<GameController> self(this);
    co_await engine::WaitSeconds{delay};  // at least until the next frame
    if (!self) co_return;
    if (auto* current = level.Get()) current->LoadNextStageItem(nullptr);
    isLoading_ = false;
}

// Moves on only from a completed level and with the caller's permission. When there is no level
// item at all, the index advances whatever the flag says.
bool GameController::CheckNextLevelItem(bool loadLevelItem) {
    if (!_levelsController) return false;
    LevelItem* level = _levelsController->GetCurrentLevelItem();
    if (level != nullptr && (!level->IsComplete() || !loadLevelItem)) return false;
    _levelsController->SetNextLevelIndex();
    LoadLevelItem();
    return true;
}

// The argument has no effect. True means the restart was accepted, not that it has finished.
bool GameController::RestartLevel(bool) {
    if (!_levelsController || _levelsController->GetCurrentLevelConfig() == nullptr) return false;
    // A restart while a level or stage loads, or while another restart runs, would fight over the
    // level item; it is ignored, and IsLoading stays owned by the load.
    if (isLoading_ || isRestarting_) {
        engine::log::Warning("GameController", "RestartLevel", "ignored while a level or stage is loading");
        return false;
    }
    isRestarting_ = true;
    auto restart = [this] {
        if (!_levelsController) {
            isRestarting_ = false;
            return;
        }
        // The guard is held until the levels controller reports back, so repeated button presses
        // during the fade or the rebuild are refused.
        _levelsController->RestartLevelItem(false, [this] {
            if (auto* info = _levelInfoScreen.Get()) info->DoHide(nullptr);
            isRestarting_ = false;
        });
    };
    if (auto* info = _levelInfoScreen.Get())
        info->DoShow(_levelsController->GetCurrentLevelIndex(), _levelsController->GetCurrentLevelConfig(),
                     restart);
    else
        restart();
    return true;
}

// A null config is tolerated: it is logged as "none" and passed on to analytics as null.
void GameController::OnLevelConfigSet(int levelIndex, Configs::LevelConfig* levelConfig) {
    // Which config plays tells a tester the level drawn once the authored list is used up.
    engine::log::Info("GameController", "OnLevelConfigSet", "level_start levelIndex = {}, config = {}",
                      levelIndex, levelConfig != nullptr ? levelConfig->Path() : std::string("none"));
    Analytics::AnalyticsController::Instance()->level_start(levelIndex, levelConfig);
}

// Expects a non-null item that has already been initialized: LevelItem::Initialize clears
// onComplete and onFailed, so handlers attached earlier would be lost. The level clock restarts
// here, which leaves loading time out of it.
void GameController::OnLevelItemSet(int, LevelItem* levelItem) {
    _levelStartTime = GetWorld().GetTime().unscaledTime;
    levelItem->onLevelStageSet.Resubscribe<&GameController::OnLevelStageItemSet>(this);
    levelItem->onComplete.Resubscribe<&GameController::OnLevelItemComplete>(this);
    levelItem->onFailed.Resubscribe<&GameController::OnLevelItemFailed>(this);
}

void GameController::OnLevelStageItemSet(LevelStageItem* stage) {
    // LevelItem announces a null stage when no incomplete one is left.
    if (stage == nullptr) return;
    stage->onStart.Resubscribe<&GameController::OnLevelStageItemStart>(this);
    stage->onComplete.Resubscribe<&GameController::OnLevelStageItemComplete>(this);
}

// Saves progress and reports the result, then shows the screen. The index still names the finished
// level here; it advances only when Continue leads to CheckNextLevelItem.
void GameController::OnLevelItemComplete(LevelItem* levelItem) {
    const int levelId = _levelsController->GetCurrentLevelIndex();
    // The level's money over every stage played in this attempt, not only the last stage's.
    const std::int32_t stolenCoins = levelItem->GetLevelMoney();
    if (_levelsConfigs != nullptr && levelItem->GetLevelConfig() != nullptr)
        _levelsConfigs->SetLevelAsComplete(*levelItem->GetLevelConfig(), levelId);
    engine::log::Info("GameController", "OnLevelItemComplete",
                      "level_complete levelId = {}, levelTime = {}, coins = {}", levelId, LevelTimeSeconds(),
                      stolenCoins);
    Analytics::AnalyticsController::Instance()->level_complete(levelId, levelItem->GetLevelConfig(),
                                                               LevelTimeSeconds(), stolenCoins);
    Tools::VibrationController::Instance()->Play(Tools::EVibrationType::Warning);
    if (auto* screen = _levelCompleteScreen.Get()) screen->DoShow(nullptr);
}

// No progress is written and the index stays, so Restart on the failed screen replays the same
// level.
void GameController::OnLevelItemFailed(LevelItem* levelItem, EGameFailedReason reason) {
    const int levelId = _levelsController->GetCurrentLevelIndex();
    engine::log::Info("GameController", "OnLevelItemFailed",
                      "level_failed levelId = {}, levelTime = {}, coins = {}, reason = {}", levelId,
                      LevelTimeSeconds(), levelItem->GetLevelMoney(), engine::EnumName(reason));
    Analytics::AnalyticsController::Instance()->level_failed(
        levelId, levelItem->GetLevelConfig(), LevelTimeSeconds(), levelItem->GetLevelMoney(), reason);
    Tools::VibrationController::Instance()->Play(Tools::EVibrationType::Failure);
    if (auto* screen = _levelFailedScreen.Get()) screen->DoShow(reason, nullptr);
}

}  // namespace Corvane::Project::Game
