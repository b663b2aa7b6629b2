#pragma once
// Owns the current level: its index, config, colour theme and level item. Swaps levels (hide and
// destroy the old one, choose config and theme, load and build the new one, show it and start its
// first stage) and restarts the current one in place, announcing each change.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/di/Inject.hpp"
#include "project/configs/GameConfigs.hpp"
#include "project/configs/LevelsConfigs.hpp"
#include "project/game/LevelItem.hpp"

#include <functional>

namespace Corvane::Project::Game {

class LevelsController : public engine::Component {
  public:
    using Injects = engine::di::Inject<Configs::GameConfigs, Configs::LevelsConfigs, engine::di::InjectSelf>;
    /// Builds a level item under a parent, or returns nullptr.
    using LevelFactory = std::function<engine::GameObject*(engine::Transform* parent)>;

    engine::Handle<engine::Transform> _rootTransform;
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_rootTransform", &LevelsController::_rootTransform));
    }

    engine::Event<int, LevelItem*> onLevelItemSet;
    engine::Event<int, Configs::LevelConfig*> onLevelConfigSet;
    engine::Event<int, Configs::LevelColorsConfig*> onLevelColorsConfigSet;

    void Initialize(Configs::GameConfigs& gameConfigs) { _gameConfigs = &gameConfigs; }
    void Initialize(Configs::LevelsConfigs& levelsConfigs) { _levelsConfigs = &levelsConfigs; }

    int GetCurrentLevelIndex() const { return _currentLevelIndex; }
    Configs::LevelConfig* GetCurrentLevelConfig() const { return _currentLevelConfig; }
    Configs::LevelColorsConfig* GetCurrentLevelColorsConfig() const { return _currentLevelColorsConfig; }
    LevelItem* GetCurrentLevelItem() const { return _currentLevelItem.Get(); }

    virtual void SetNextLevelIndex() { ++_currentLevelIndex; }
    virtual void SetLevelConfig(const std::function<void(int, Configs::LevelConfig*)>& callback);
    virtual void SetLevelConfig(int index, Configs::LevelConfig* levelConfig);
    virtual void SetLevelItem(int levelId, LevelItem* levelItem);
    virtual bool HideCurrentLevelItem(const std::function<void()>& callback);
    virtual bool HideLevelItem(LevelItem* levelItem, const std::function<void()>& callback);
    virtual bool ShowCurrentLevelItem(const std::function<void()>& callback);
    virtual bool ShowLevelItem(LevelItem* levelItem, const std::function<void()>& callback);
    virtual void LoadCurrentLevelItem(const std::function<void(bool)>& callback);
    virtual bool LoadLevelItemTemplate(Configs::LevelConfig* levelConfig,
                                       const std::function<void(LevelFactory)>& callback);
    virtual void UnloadLevelItem(LevelItem* levelItem);
    bool RestartLevelItem(bool animated, const std::function<void()>& callback);

  protected:
    friend struct engine::di::Access;
    /// Runs during injection: the level to play next is the stored counter.
    virtual void Initialize();
    void OnDestroy() override;

    Configs::GameConfigs* _gameConfigs = nullptr;
    Configs::LevelsConfigs* _levelsConfigs = nullptr;
    int _currentLevelIndex = 0;
    Configs::LevelConfig* _currentLevelConfig = nullptr;
    Configs::LevelColorsConfig* _currentLevelColorsConfig = nullptr;
    engine::Handle<LevelItem> _currentLevelItem;

  private:
    void SetLevelColorsConfig(int index, Configs::LevelColorsConfig* levelColorsConfig);
    void OnTemplateLoaded(int levelId, Configs::LevelConfig* config, const LevelFactory& factory,
                          const std::function<void(bool)>& callback);
    int outstandingLoads_ = 0;
};

}  // namespace Corvane::Project::Game
