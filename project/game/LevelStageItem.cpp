/*
 * Plays one stage: it switches the stage's controllers on and off together and turns their events
 * into an alarm, a request to leave, completion or failure. Activation leaves the clock paused
 * until the player enters; a sighting raises the alarm after a delay; leaving weighs the money
 * taken, and running out of time fails the stage. Both outcomes require an active stage and
 * deactivate it first, so only the first one counts. Initialize must run before outside listeners
 * attach, since it clears the outcome events.
 */
#include "project/game/LevelStageItem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "tools/VibrationController.hpp"

namespace Corvane::Project::Game {

using namespace Pilfero::Game;

void LevelStageItem::Initialize() {
    engine::log::Info("LevelStageItem", "Initialize", "");
    onActive.Clear();
    onStart.Clear();
    onStop.Clear();
    onRestart.Clear();
    onComplete.Clear();
    onFailed.Clear();
    onAlarm.Clear();
    onNeedToExit.Clear();
    // Each part is optional and is initialized before its events are subscribed to, because a
    // part's set-up drops the earlier subscribers of its own events.
    if (auto* enemies = _enemiesController.Get()) {
        enemies->Initialize();
        enemies->onDetectPlayer.Add<&LevelStageItem::OnPlayerDetectInvoke>(this);
    }
    if (auto* enterExit = _enterExitController.Get()) {
        enterExit->Initialize();
        enterExit->onEnterInvoke.Add<&LevelStageItem::OnPlayerEnterInvoke>(this);
        enterExit->onExitInvoke.Add<&LevelStageItem::OnPlayerExitInvoke>(this);
    }
    if (auto* items = _interactiveItemsController.Get()) {
        items->Initialize();
        items->onItemInvoke.Add<&LevelStageItem::OnInteractiveItemInvoke>(this);
        items->onAllItemsInvoke.Add<&LevelStageItem::OnInteractiveAllItemsInvoke>(this);
    }
    if (auto* traps = _trapItemsController.Get()) traps->Initialize();
    _levelTimerController.Initialize();
    _levelTimerController.onTimeEnd.Add<&LevelStageItem::OnLevelTimeEndInvoke>(this);
    _levelTimerController.onTimeLittleStart.Add<&LevelStageItem::OnLevelTimeLittleStartInvoke>(this);
    _levelMoneyController.Initialize();
    if (auto* tutorial = _levelTutorialController.Get()) tutorial->Initialize();
    isActive_ = isComplete_ = isAlarm_ = isNeedToExit_ = false;
    failedReason_ = EGameFailedReason::NONE;
    onInitialize.Raise(this);
}

// The flags are reset directly, so no onStop is raised and a following SetActive(true) is not
// mistaken for a repeat. The pending alarm is cancelled even without `full`, or it could go off in
// the new attempt.
void LevelStageItem::Restart(bool full) {
    isActive_ = isComplete_ = isAlarm_ = isNeedToExit_ = false;
    failedReason_ = EGameFailedReason::NONE;
    StopAlarmRoutine();
    if (!full) return;
    if (auto* enemies = _enemiesController.Get()) enemies->Restart(true);
    if (auto* items = _interactiveItemsController.Get()) items->Restart(true);
    if (auto* enterExit = _enterExitController.Get()) enterExit->Restart(true);
    if (auto* traps = _trapItemsController.Get()) traps->Restart(true);
    _levelTimerController.Restart(true);
    _levelMoneyController.Restart(true);
    if (auto* tutorial = _levelTutorialController.Get()) tutorial->Restart(true);
    onRestart.Raise(this);
}

void LevelStageItem::SetConfigs(Configs::GameConfigs* gameConfigs, Configs::LevelsConfigs* levelsConfigs,
                                Configs::LevelConfig* levelConfig) {
    _gameConfigs = gameConfigs;
    _levelsConfigs = levelsConfigs;
    _levelConfig = levelConfig;
    // A missing config gives a time of 0 for its part of the timer.
    _levelTimerController.SetConfigs(levelConfig != nullptr ? levelConfig->GetTimer() : 0,
                                     gameConfigs != nullptr ? gameConfigs->GetAlarmTimer() : 0);
}

void LevelStageItem::SetActive(bool value) {
    // Repeats are ignored, so onStart and onStop are raised once per change.
    if (value == isActive_) return;
    engine::log::Info("LevelStageItem", "SetActivate", "value = {}", value);
    if (auto* enemies = _enemiesController.Get()) enemies->SetActive(value);
    if (auto* items = _interactiveItemsController.Get()) items->SetActive(value);
    if (auto* enterExit = _enterExitController.Get()) enterExit->SetActive(value);
    if (auto* traps = _trapItemsController.Get()) traps->SetActive(value);
    _levelTimerController.SetActive(value);
    _levelTimerController.SetPause(true);  // the clock waits for the burglar to enter
    _levelMoneyController.SetActive(value);
    // Switched off in both directions; CheckStartTutorial turns it on again if this level needs
    // it.
    if (auto* tutorial = _levelTutorialController.Get()) tutorial->SetActive(false);
    // Has to be set before CheckStartTutorial and OnNeedToExit below, as the latter ignores
    // requests while the stage is inactive.
    isActive_ = value;
    onActive.Raise(this, value);
    if (value) {
        onStart.Raise(this);
        CheckStartTutorial();
        // The valuables report "all taken" while they are activated, before the stage counts as
        // active, so a stage with nothing (left) to take asks the burglar to leave here.
        const auto* items = _interactiveItemsController.Get();
        if (items == nullptr || items->AreAllItemsTaken()) OnNeedToExit(true);
    } else {
        onStop.Raise(this);
    }
}

void LevelStageItem::SetVisible(bool value) {
    if (auto* go = _gameObject.Get())
        go->SetActive(value);
    else
        GetGameObject().SetActive(value);
}

void LevelStageItem::SetIndex(std::int32_t value) {
    _index = value;
    // Index 3 names the object "StageItem_3".
    GetGameObject().SetName("StageItem_" + std::to_string(value));
}

std::int32_t LevelStageItem::GetWorthValues() const {
    const auto* items = _interactiveItemsController.Get();
    return items != nullptr ? items->GetWorthValues() : 0;
}

// The tutorial runs only on a tutorial level whose completion and tutorial are both still
// unrecorded; a missing config means no tutorial. While it runs the timer is off, and OnAlarmStage
// switches it on again.
void LevelStageItem::CheckStartTutorial() {
    auto* tutorial = _levelTutorialController.Get();
    if (tutorial == nullptr) return;
    const bool run = _levelConfig != nullptr && _levelsConfigs != nullptr && _levelConfig->IsTutorLevel() &&
                     !_levelsConfigs->IsLevelComplete(*_levelConfig) &&
                     !_levelsConfigs->IsLevelTutorComplete(*_levelConfig);
    tutorial->SetActive(run);
    if (run) _levelTimerController.SetActive(false);
}

// Losing sight cancels only an alarm that is still pending. One already raised stays, because
// StopAlarmRoutine touches nothing but the delay.
void LevelStageItem::OnPlayerDetectInvoke(EnemyCharacterController* enemy, PlayerCharacterController* player,
                                          bool state) {
    if (state)
        StartAlarmRoutine(enemy, player);
    else
        StopAlarmRoutine();
}

void LevelStageItem::OnPlayerEnterInvoke(PlayerCharacterController*) {
    _levelTimerController.SetPause(false);
}

void LevelStageItem::OnPlayerExitInvoke(PlayerCharacterController*) {
    OnExit();
}

// Every first report gives a haptic, but only items of the WORTH_MONEY kind add money. Counting
// the second report too would pay for each item twice.
void LevelStageItem::OnInteractiveItemInvoke(WorthInteractiveItem* item, bool full) {
    if (full) return;  // the second report, when the take animation ends
    Tools::VibrationController::Instance()->Play(Tools::EVibrationType::SoftImpact);
    auto* money = dynamic_cast<WorthMoneyInteractiveItem*>(item);
    if (money != nullptr && money->GetItemId() == EInteractiveItemId::WORTH_MONEY)
        _levelMoneyController.AddLevelMoney(money->GetValue());
}

// The first sighting starts the delay and a second one during it raises the alarm at once. With
// the fallback of 0.25 s, sightings at 0 s and 0.1 s raise it at 0.1 s, while a single sighting
// lost at 0.2 s raises none.
void LevelStageItem::StartAlarmRoutine(EnemyCharacterController* enemy, PlayerCharacterController* player) {
    if (_alarmStageRoutine.IsRunning()) {
        OnAlarmStage(enemy, player);  // a second sighting while one is pending
        return;
    }
    const float delay = _gameConfigs != nullptr ? _gameConfigs->GetAlarmDelay() : 0.25f;
    _alarmStageRoutine = StartRoutine(AlarmDelayRoutine(enemy, player, delay));
}

void LevelStageItem::StopAlarmRoutine() {
    if (_alarmStageRoutine) StopRoutine(_alarmStageRoutine);
    _alarmStageRoutine = {};
}

// The enemy is held by handle because it may disappear during the wait; the stage's alarm is then
// raised without it.
engine::Routine LevelStageItem::AlarmDelayRoutine(engine::Handle<EnemyCharacterController> enemy,
                                                  PlayerCharacterController* player, float delay) {
    co_await engine::WaitSeconds{delay};
    // Cleared first because OnAlarmStage calls StopAlarmRoutine, which would otherwise stop the
    // very routine that is running.
    _alarmStageRoutine = {};
    OnAlarmStage(enemy.Get(), player);
}

void LevelStageItem::OnAlarmStage(EnemyCharacterController* enemy, PlayerCharacterController*) {
    if (enemy != nullptr) enemy->SetAlarmState(true);
    OnAlarmStage(true);
}

void LevelStageItem::OnAlarmStage(bool value) {
    // Sightings that arrive after the stage has ended, or once the alarm is on, change nothing for
    // the stage.
    if (!isActive_ || value == isAlarm_) return;
    engine::log::Info("LevelStageItem", "OnAlarmStage", "value = {}", value);
    StopAlarmRoutine();
    isAlarm_ = value;
    if (value) {
        // Needed because a running tutorial has switched the timer off, and the alarm has to count
        // down regardless.
        _levelTimerController.SetActive(true);
        Tools::VibrationController::Instance()->Play(Tools::EVibrationType::Failure);
    }
    _levelTimerController.SetAlarm(value);
    onAlarm.Raise(this, value);
    OnNeedToExit(value);
}

void LevelStageItem::OnNeedToExit(bool value) {
    // If taking everything has already asked the player to leave, a later alarm does not ask
    // again.
    if (!isActive_ || value == isNeedToExit_) return;
    engine::log::Info("LevelStageItem", "OnNeedToExit", "value = {}", value);
    isNeedToExit_ = true;
    if (auto* enterExit = _enterExitController.Get()) enterExit->SetNeedExit(value);
    onNeedToExit.Raise(this, value);
}

// At least one star completes the stage. Without a level config there are no stars, so leaving
// fails it.
void LevelStageItem::OnExit() {
    engine::log::Info("LevelStageItem", "OnExit", "");
    // The stage's own money is measured against the whole level's worth.
    const int stars =
        _levelConfig != nullptr ? _levelConfig->GetStarsByMoney(_levelMoneyController.LevelMoney()) : 0;
    if (stars <= 0)
        OnFailed(EGameFailedReason::NOT_ENOUGH_MONEY);
    else
        OnComplete();
}

void LevelStageItem::OnTimeEnd() {
    engine::log::Info("LevelStageItem", "OnTimeEnd", "");
    // The same timer event means being caught during an alarm and simply being late otherwise.
    OnFailed(isAlarm_ ? EGameFailedReason::BUSTED : EGameFailedReason::TIME_OUT);
}

void LevelStageItem::OnComplete() {
    if (!isActive_ || isComplete_) return;
    SetActive(false);
    engine::log::Info("LevelStageItem", "OnComplete", "");
    // Set before the event: LevelItem looks for the next incomplete stage in its handler and would
    // otherwise find this one again.
    isComplete_ = true;
    onComplete.Raise(this);
}

void LevelStageItem::OnFailed(EGameFailedReason reason) {
    // A time-out or exit after the stage has ended is ignored, as is a second failure, so the
    // first reason is kept.
    if (!isActive_ || failedReason_ != EGameFailedReason::NONE) return;
    SetActive(false);
    engine::log::Info("LevelStageItem", "OnFailed", "");
    failedReason_ = reason;
    onFailed.Raise(this, reason);
}

}  // namespace Corvane::Project::Game
