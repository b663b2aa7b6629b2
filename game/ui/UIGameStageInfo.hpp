#pragma once
// The stage information panel of the HUD: a progress bar towards the money goal, in which each star
// owns an equal share whatever its threshold, and the stars already earned. It follows the running
// stage's money and fades in and out with the stage.

#include "engine/core/Fields.hpp"
#include "engine/di/Inject.hpp"
#include "engine/ui/Slider.hpp"
#include "extensions/AuthoredCurve.hpp"
#include "game/ui/UIGameStarItem.hpp"
#include "ui/screens/UIShowHidePanel.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace Corvane::Project::Configs {
class LevelConfig;
}
namespace Corvane::Project::Game {
class LevelsController;
class LevelItem;
class LevelStageItem;
}  // namespace Corvane::Project::Game

namespace Corvane::Pilfero::Game::UI {

class UIGameStageInfo : public Corvane::UI::Screens::UIShowHidePanel {
  public:
    using Injects = engine::di::Inject<Project::Game::LevelsController>;
    static constexpr float kProgressTime = 0.5f;

    /// The star slots, left to right.
    std::vector<engine::Handle<UIGameStarItem>> _stars;
    engine::Handle<engine::ui::Slider> _progressSlider;
    /// Maps the stage progress (0..1) to the slider value.
    Extensions::AuthoredCurve _progressCurve;

    static constexpr auto Fields() {
        using engine::Field;
        using S = UIGameStageInfo;
        return std::tuple_cat(
            UIShowHidePanel::Fields(),
            std::make_tuple(Field("_stars", &S::_stars), Field("_progressSlider", &S::_progressSlider),
                            Field("_progressCurve", &S::_progressCurve)));
    }

    void Initialize(Project::Game::LevelsController& levelsController);

    void SetMoney(std::int32_t value, bool animated);
    void SetStars(int value, bool animated);
    void SetMoneyProgress(std::int32_t value, std::int32_t maxValue, std::span<const std::int32_t> stars,
                          bool animated);
    /// The bar's share for `value` of `maxValue` money: each threshold (a percentage of the stage's
    /// worth) owns an equal share, filled linearly between the threshold before it and its own.
    static float GetProgress(std::int32_t value, std::int32_t maxValue, std::span<const std::int32_t> stars);
    void SetProgress(float value, bool animated);

    int ShownStars() const;
    Project::Configs::LevelConfig* CurrentLevelConfig() const { return _currentLevelConfig; }

  private:
    void OnLevelConfigSet(int levelIndex, Project::Configs::LevelConfig* levelConfig);
    void OnLevelItemSet(int levelIndex, Project::Game::LevelItem* levelItem);
    void OnLevelItemActive(Project::Game::LevelItem*, bool) {}
    void OnLevelStageItemSet(Project::Game::LevelStageItem* stage);
    void OnLevelStageItemStart(Project::Game::LevelStageItem*) { SetMoney(0, false); }
    void OnLevelStageItemActive(Project::Game::LevelStageItem* stage, bool value);
    void OnLevelMoneySet(int value) { SetMoney(value, true); }

    Project::Configs::LevelConfig* _currentLevelConfig = nullptr;
    /// The stage whose money controller is followed.
    engine::Handle<Project::Game::LevelStageItem> _currentStage;
};

}  // namespace Corvane::Pilfero::Game::UI
