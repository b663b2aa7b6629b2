#pragma once
// The HUD's money counter: the money taken in the running stage, counted up whenever it changes.
// It reads 0 from its first frame and when a stage becomes active.

#include "engine/core/Fields.hpp"
#include "engine/di/Inject.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Text.hpp"
#include "ui/screens/UIShowHidePanel.hpp"

#include <cstdint>

namespace Corvane::Project::Game {
class LevelsController;
class LevelItem;
class LevelStageItem;
}  // namespace Corvane::Project::Game

namespace Corvane::Pilfero::Game::UI {

class UIGameMoneyPanel : public Corvane::UI::Screens::UIShowHidePanel {
  public:
    using Injects = engine::di::Inject<Project::Game::LevelsController>;
    static constexpr float kCountTime = 0.5f;

    engine::Handle<engine::ui::Text> _moneyText;

    static constexpr auto Fields() {
        return std::tuple_cat(UIShowHidePanel::Fields(),
                              std::make_tuple(engine::Field("_moneyText", &UIGameMoneyPanel::_moneyText)));
    }

    void Initialize(Project::Game::LevelsController& levelsController);
    void SetMoneyValue(std::int32_t value, bool animated);

  protected:
    bool HidesOnCreate() const override { return false; }
    void OnStart() override { SetMoneyValue(0, false); }

  private:
    void OnLevelItemSet(int levelIndex, Project::Game::LevelItem* levelItem);
    void OnLevelItemActive(Project::Game::LevelItem*, bool) {}
    void OnLevelStageItemSet(Project::Game::LevelStageItem* stage);
    void OnLevelStageItemActive(Project::Game::LevelStageItem* stage, bool value);
    void OnLevelMoneySet(int value);

    engine::tween::TweenHandle _changeMoneyTween;
    /// The stage whose money controller is followed.
    engine::Handle<Project::Game::LevelStageItem> _currentStage;
};

}  // namespace Corvane::Pilfero::Game::UI
