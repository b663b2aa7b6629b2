#pragma once
// A level: its stages in play order, played one after another. Complete when no stage is left,
// failed as soon as one stage fails.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "project/game/LevelStageItem.hpp"

#include <string>
#include <vector>

namespace Corvane::Project::Game {

class LevelItem : public engine::Component, public ILevelItemComponent {
  public:
    engine::Event<LevelStageItem*> onLevelStageSet;
    engine::Event<LevelItem*> onInitialize;
    engine::Event<LevelItem*, bool> onActive;
    engine::Event<LevelItem*> onStart;
    engine::Event<LevelItem*> onStop;
    engine::Event<LevelItem*> onRestart;
    engine::Event<LevelItem*> onComplete;
    engine::Event<LevelItem*, EGameFailedReason> onFailed;

    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::Transform> _transform;
    std::vector<engine::Handle<LevelStageItem>> _stages;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("_gameObject", &LevelItem::_gameObject),
                               Field("_transform", &LevelItem::_transform),
                               Field("_stages", &LevelItem::_stages));
    }

    void Initialize() override;
    void Restart(bool full) override;
    void SetActive(bool value) override;
    virtual std::int32_t GetWorthValue() const;
    virtual void SetVisible(bool value);
    void SetConfigs(Configs::GameConfigs* gameConfigs, Configs::LevelsConfigs* levelsConfigs,
                    Configs::LevelConfig* levelConfig);

    LevelStageItem* GetNextLevelStageItem() const;
    void LoadNextStageItem(const std::function<void()>& callback);
    bool HideCurrentLevelStageItem(const std::function<void()>& callback);
    bool ShowCurrentLevelStageItem(const std::function<void()>& callback);
    void CheckComplete();
    void Show() { SetVisible(true); }
    void Hide() {}

    bool IsActive() const { return isActive_; }
    bool IsComplete() const { return isComplete_; }
    EGameFailedReason FailedReason() const { return failedReason_; }
    Configs::LevelConfig* GetLevelConfig() const { return _levelConfig; }
    LevelStageItem* GetCurrentStageItem() const { return _currentStageItem.Get(); }
    int GetStagesCount() const { return static_cast<int>(_stages.size()); }
    int GetCompletedStagesCount() const;
    /// The money taken in this attempt over all its stages (each stage's money is reset with the level).
    std::int32_t GetLevelMoney() const;
    /// Empty when every stage can earn a star on its own against the level's total worth under
    /// `config`'s thresholds; otherwise why not, naming the stage.
    std::string CheckStagesWorth(const Configs::LevelConfig& config) const;

  private:
    void SetLevelStageItem(LevelStageItem* stage);
    void OnLevelStageComplete(LevelStageItem* stage);
    void OnLevelStageFailed(LevelStageItem* stage, EGameFailedReason reason);
    void OnComplete();
    void OnFailed(EGameFailedReason reason);

    bool isActive_ = false;
    bool isComplete_ = false;
    EGameFailedReason failedReason_ = EGameFailedReason::NONE;
    Configs::LevelConfig* _levelConfig = nullptr;
    engine::Handle<LevelStageItem> _currentStageItem;
};

}  // namespace Corvane::Project::Game
