/*
 * Declares a component that receives reports from its controllers in private handlers and answers
 * with its own events. Controllers held by handle may be absent, while the timer and the money
 * counter are members and always exist. The level sets it up in the order Initialize, SetConfigs,
 * Restart(true), SetActive(true). The alarm, the request to leave and the verdict can be raised
 * only while the stage is active. The level listens to onComplete and onFailed and reads
 * IsComplete() to choose the next stage.
 */
#pragma once
// One playable house of a level, and its referee: starts and stops the stage's controllers
// together, raises the alarm, asks the burglar to leave, and decides complete or failed.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Routine.hpp"
#include "game/LevelEnterExitController.hpp"
#include "game/LevelMoneyController.hpp"
#include "game/LevelTimerController.hpp"
#include "game/enemies/LevelEnemiesController.hpp"
#include "game/items/LevelWorthItemsController.hpp"
#include "game/traps/LevelTrapItemsController.hpp"
#include "project/configs/EGameFailedReason.hpp"
#include "project/configs/GameConfigs.hpp"
#include "project/configs/LevelConfig.hpp"
#include "project/configs/LevelsConfigs.hpp"
#include "project/game/ILevelItemComponent.hpp"
#include "project/game/LevelTutorialController.hpp"

#include <cstdint>
#include <string>

namespace Corvane::Project::Game {

using Pilfero::Game::EGameFailedReason;

class LevelStageItem : public engine::Component, public ILevelItemComponent {
  public:
    // Not cleared by Initialize, unlike the other events, so its subscribers stay and are told
    // when set-up is done.
    engine::Event<LevelStageItem*> onInitialize;
    engine::Event<LevelStageItem*, bool> onActive;
    // Follows onActive(true), and comes before the tutorial is considered and before the stage may
    // ask the burglar to leave.
    engine::Event<LevelStageItem*> onStart;
    engine::Event<LevelStageItem*> onStop;
    engine::Event<LevelStageItem*> onRestart;
    // Arrives after onActive(false) and onStop, since the stage is stopped first.
    engine::Event<LevelStageItem*> onComplete;
    engine::Event<LevelStageItem*, EGameFailedReason> onFailed;
    engine::Event<LevelStageItem*, bool> onAlarm;
    engine::Event<LevelStageItem*, bool> onNeedToExit;

    std::int32_t _index = 0;
    // Optional: SetVisible switches this object when it is set, and otherwise the one the
    // component sits on.
    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::Transform> _transform;
    engine::Handle<Pilfero::Game::LevelEnemiesController> _enemiesController;
    engine::Handle<Pilfero::Game::LevelWorthItemsController> _interactiveItemsController;
    engine::Handle<Pilfero::Game::LevelTrapItemsController> _trapItemsController;
    engine::Handle<Pilfero::Game::LevelEnterExitController> _enterExitController;
    engine::Handle<LevelTutorialController> _levelTutorialController;

    // Pairs names with the index and the references only. Run state, timer, money and configs are
    // not listed; they come from the defaults below and from Initialize and SetConfigs.
    static constexpr auto Fields() {
        using engine::Field;
        using S = LevelStageItem;
        return std::make_tuple(Field("_index", &S::_index), Field("_gameObject", &S::_gameObject),
                               Field("_transform", &S::_transform),
                               Field("_enemiesController", &S::_enemiesController),
                               Field("_interactiveItemsController", &S::_interactiveItemsController),
                               Field("_trapItemsController", &S::_trapItemsController),
                               Field("_enterExitController", &S::_enterExitController),
                               Field("_levelTutorialController", &S::_levelTutorialController));
    }

    void Initialize() override;
    void Restart(bool full) override;
    void SetActive(bool value) override;
    virtual void SetVisible(bool value);
    // Stores the pointers themselves, so the configs must stay alive as long as the stage uses
    // them. Each may be null.
    void SetConfigs(Configs::GameConfigs* gameConfigs, Configs::LevelsConfigs* levelsConfigs,
                    Configs::LevelConfig* levelConfig);
    void Show() { SetVisible(true); }
    void Hide() {}
    // Also renames the stage's object: 2 gives "StageItem_2".
    void SetIndex(std::int32_t value);

    bool IsActive() const { return isActive_; }
    bool IsComplete() const { return isComplete_; }
    EGameFailedReason FailedReason() const { return failedReason_; }
    bool IsAlarm() const { return isAlarm_; }
    bool IsNeedToExit() const { return isNeedToExit_; }
    std::int32_t GetIndex() const { return _index; }
    // Gives 0 when the stage has no valuables controller.
    std::int32_t GetWorthValues() const;
    Pilfero::Game::LevelEnterExitController* GetEnterExitController() const {
        return _enterExitController.Get();
    }
    // Refers to a member of the stage, so the reference must not be kept longer than the stage
    // lives.
    Pilfero::Game::LevelTimerController& GetTimerController() { return _levelTimerController; }
    Pilfero::Game::LevelMoneyController& GetMoneyController() { return _levelMoneyController; }
    const Pilfero::Game::LevelMoneyController& GetMoneyController() const { return _levelMoneyController; }
    Pilfero::Game::LevelTrapItemsController* GetTrapItemsController() const {
        return _trapItemsController.Get();
    }
    LevelTutorialController* GetTutorialController() const { return _levelTutorialController.Get(); }
    Pilfero::Game::LevelEnemiesController* GetEnemiesController() const { return _enemiesController.Get(); }

  private:
    void OnPlayerDetectInvoke(Pilfero::Game::EnemyCharacterController* enemy,
                              Pilfero::Game::PlayerCharacterController* player, bool state);
    void OnPlayerEnterInvoke(Pilfero::Game::PlayerCharacterController* player);
    void OnPlayerExitInvoke(Pilfero::Game::PlayerCharacterController* player);
    void OnInteractiveItemInvoke(Pilfero::Game::BaseInteractiveItem* item, bool full);
    void OnInteractiveAllItemsInvoke() { OnNeedToExit(true); }
    void OnLevelTimeEndInvoke() { OnTimeEnd(); }
    // Alerts the stage without a sighting, so no enemy is put into the alarm state on this path.
    void OnLevelTimeLittleStartInvoke(float, int) { OnAlarmStage(true); }

    void CheckStartTutorial();
    void StartAlarmRoutine(Pilfero::Game::EnemyCharacterController* enemy,
                           Pilfero::Game::PlayerCharacterController* player);
    void StopAlarmRoutine();
    // Takes the enemy as a handle and resolves it only after the wait, because the enemy may be
    // gone by then.
    engine::Routine AlarmDelayRoutine(engine::Handle<Pilfero::Game::EnemyCharacterController> enemy,
                                      Pilfero::Game::PlayerCharacterController* player, float delay);
    // Alerts the enemy, if there is one, and then hands over to the overload below, which changes
    // the stage itself.
    void OnAlarmStage(Pilfero::Game::EnemyCharacterController* enemy,
                      Pilfero::Game::PlayerCharacterController* player);
    void OnAlarmStage(bool value);
    void OnNeedToExit(bool value);
    void OnExit();
    void OnTimeEnd();
    void OnComplete();
    void OnFailed(EGameFailedReason reason);

    // Gates the alarm, the request to leave and the verdict. It changes only after the controllers
    // were switched, so a report they send while starting is dropped.
    bool isActive_ = false;
    bool isComplete_ = false;
    // NONE means not failed; any other value blocks a further failure until Initialize or Restart.
    EGameFailedReason failedReason_ = EGameFailedReason::NONE;
    // Keeps its value after the stage stops; Initialize and Restart clear it.
    bool isAlarm_ = false;
    bool isNeedToExit_ = false;
    Pilfero::Game::LevelTimerController _levelTimerController;
    Pilfero::Game::LevelMoneyController _levelMoneyController;
    // This and the two pointers below are not owned. Where one is null, the code falls back to
    // zero times, a default alarm delay, no tutorial or no stars.
    Configs::GameConfigs* _gameConfigs = nullptr;
    Configs::LevelsConfigs* _levelsConfigs = nullptr;
    Configs::LevelConfig* _levelConfig = nullptr;
    // Refers to the alarm delay while one is pending and is empty otherwise; a sighting that finds
    // it running raises the alarm without further waiting.
    engine::RoutineHandle _alarmStageRoutine;
};

}  // namespace Corvane::Project::Game
