#pragma once
// The burglar. He follows the stage's life: placed at the start point and let go on every start
// and restart, frozen in a victory or defeat pose when the stage ends, running while the alarm is
// on. He shows DANGER once a resident comes into his danger zone (kept until the next restart or
// the alarm) and ALARM while the alarm is on, and shows his trap reach while a trap is dragged.

#include "engine/assets/AssetRef.hpp"
#include "engine/di/Inject.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/characters/BaseCharacterController.hpp"
#include "game/items/BaseInteractiveZone.hpp"
#include "project/configs/EGameFailedReason.hpp"
#include "project/configs/PlayerConfig.hpp"

namespace Corvane::Project::Game {
class LevelsController;
class LevelItem;
class LevelStageItem;
}  // namespace Corvane::Project::Game

namespace Corvane::Pilfero::Game {

class WorthMoneyInteractiveItem;

class PlayerCharacterController : public BaseCharacterController {
  public:
    using Injects = engine::di::Inject<Project::Game::LevelsController>;

    engine::Handle<engine::Transform> _cameraPoint;             ///< the game camera rides on it
    engine::Handle<engine::Transform> _bagTargetPoint;          ///< a point on his bag
    engine::Handle<engine::render::ParticleSystem> _trapField;  ///< his trap reach, while a trap is dragged
    engine::Handle<BaseInteractiveZone> _dangerDetectInteractiveZone;  ///< detects residents close by
    engine::AssetRef<Project::Configs::PlayerConfig> _playerConfig;    ///< his trap reach

    static constexpr auto Fields() {
        using engine::Field;
        using P = PlayerCharacterController;
        return std::tuple_cat(
            BaseCharacterController::Fields(),
            std::make_tuple(Field("_cameraPoint", &P::_cameraPoint),
                            Field("_bagTargetPoint", &P::_bagTargetPoint),
                            Field("_trapField", &P::_trapField),
                            Field("_dangerDetectInteractiveZone", &P::_dangerDetectInteractiveZone),
                            Field("_playerConfig", &P::_playerConfig)));
    }

    ECharacterType CharacterType() const override { return ECharacterType::PLAYER; }

    /// Composition: follows the levels controller's levels; each new level initialises him.
    void Initialize(Project::Game::LevelsController& levelsController);
    /// The danger zone's Initialize(), then the character's (every subscriber of his events is
    /// dropped).
    void Initialize() override;
    /// The character's Restart; alarm off; the trap field sized to his reach and stopped; with
    /// `full` the danger zone restarts too.
    void Restart(bool full) override;
    /// The character's SetActive, then the danger zone's.
    void SetActive(bool value) override;
    bool SetInteractiveItemDoing(BaseInteractiveItem* item, bool state) override;
    /// A valuable's effect lands on him; its money is counted by the stage, not here.
    void InvokeInteractiveItem(BaseInteractiveItem* item) override;
    virtual void InvokeInteractiveItem(WorthMoneyInteractiveItem* item);

    /// Plays his trap reach while the player drags a trap (true), stops it otherwise.
    void SetTrapSetter(bool value);
    /// The alarm is on (he runs) or off.
    void SetAsAlarmState(bool value);

    engine::Transform* GetMoveTransform() const;
    engine::Transform* GetCameraPoint() const { return _cameraPoint.Get(); }
    engine::Transform* GetBagTargetPoint() const { return _bagTargetPoint.Get(); }
    bool IsAlarm() const { return isAlarm_; }

  protected:
    void OnCreate() override;

    void OnLevelItemSet(int levelIndex, Project::Game::LevelItem* levelItem);
    void OnLevelStageSet(Project::Game::LevelStageItem* levelStageItem);
    void OnStageRestart(Project::Game::LevelStageItem* levelStageItem);
    void OnStageComplete(Project::Game::LevelStageItem* levelStageItem);
    void OnStageFailed(Project::Game::LevelStageItem* levelStageItem, EGameFailedReason reason);
    void OnStageAlarm(Project::Game::LevelStageItem* levelStageItem, bool value);
    /// The danger zone became occupied (true) or empty (false).
    void OnDetectEnemies(bool value);
    /// The stage's tutorial, when it has one, steers him too (switching his movement off while it
    /// waits for a trap to be placed); its reactions hook in here.
    virtual void OnStageTutorialSet(Project::Game::LevelStageItem& levelStageItem) { (void)levelStageItem; }
    /// Switches his movement on or off without touching anything else.
    void SetMoveEnabled(bool value);

  private:
    bool isAlarm_ = false;
};

}  // namespace Corvane::Pilfero::Game
