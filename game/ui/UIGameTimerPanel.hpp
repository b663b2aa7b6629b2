#pragma once
// The stage countdown as the player sees it: the remaining time as mm:ss and a fill that grows as
// time runs out, a blue background that turns red with a pulsing overlay while the stage is in
// alarm, and the big numbers of the last seconds. The time itself belongs to the stage's timer.

#include "engine/core/Fields.hpp"
#include "engine/di/Inject.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/UIBigTimerPanel.hpp"
#include "project/game/ILevelItemComponent.hpp"
#include "ui/screens/PanelShowHide.hpp"

#include <cstdint>
#include <string_view>

namespace Corvane::Project::Configs {
class LevelConfig;
}
namespace Corvane::Project::Game {
class LevelsController;
class LevelItem;
class LevelStageItem;
}  // namespace Corvane::Project::Game

namespace Corvane::Pilfero::Game::UI {

class UIGameTimerPanel : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    using Injects = engine::di::Inject<Project::Game::LevelsController>;
    static constexpr float kAlarmPulseTime = 0.5f;

    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::ui::Canvas> _canvas;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    engine::Handle<engine::ui::Image> _backBlueImage;
    engine::Handle<engine::ui::Image> _backRedImage;
    engine::Handle<engine::ui::Text> _timerText;
    /// Filled by the elapsed share of the stage time.
    engine::Handle<engine::ui::Image> _timerImage;
    engine::Handle<UIBigTimerPanel> _bigTimerPanel;
    engine::Handle<engine::GameObject> _alarmPanel;
    engine::Handle<engine::ui::CanvasGroup> _alarmPanelCanvasGroup;

    static constexpr auto Fields() {
        using engine::Field;
        using P = UIGameTimerPanel;
        return std::tuple_cat(
            std::make_tuple(Field("_gameObject", &P::_gameObject), Field("_canvas", &P::_canvas),
                            Field("_canvasGroup", &P::_canvasGroup)),
            std::make_tuple(
                Field("_backBlueImage", &P::_backBlueImage), Field("_backRedImage", &P::_backRedImage),
                Field("_timerText", &P::_timerText), Field("_timerImage", &P::_timerImage),
                Field("_bigTimerPanel", &P::_bigTimerPanel), Field("_alarmPanel", &P::_alarmPanel),
                Field("_alarmPanelCanvasGroup", &P::_alarmPanelCanvasGroup)));
    }

    void Initialize(Project::Game::LevelsController& levelsController);

    // As a part of the level: reset the big-number memory and the alarm look; show or hide the
    // big-number area.
    void Initialize() override;
    void Restart(bool full) override;
    void SetActive(bool value) override;

    void Show();
    void Hide();
    /// Fades in over 0.5 s.
    void DoShow();
    /// Fades out over 0.5 s, then deactivates the root object.
    void DoHide();
    void SetAlarmState(bool value);

    /// "mm:ss" of `current` + 1 s, to the nearest millisecond (never negative), into `out`.
    static std::string_view FormatTime(float current, char (&out)[8]);
    /// The whole seconds of `current` + 1 s, to the nearest millisecond (never negative).
    static int LittleSeconds(float current);
    int LastLittleSeconds() const { return _lastLittleSeconds; }
    bool IsAlarmPlaying() const;

  protected:
    void OnCreate() override { Hide(); }

  private:
    Corvane::UI::Screens::PanelParts Parts() {
        return {.owner = *this,
                .root = _gameObject ? _gameObject.Get() : &GetGameObject(),
                .canvasGroup = _canvasGroup.Get()};
    }
    void OnLevelConfigSet(int, Project::Configs::LevelConfig*) {}
    void OnLevelItemSet(int levelIndex, Project::Game::LevelItem* levelItem);
    void OnLevelItemActive(Project::Game::LevelItem*, bool) {}
    void OnLevelStageItemSet(Project::Game::LevelStageItem* stage);
    void OnLevelStageItemActive(Project::Game::LevelStageItem*, bool) { SetAlarmState(false); }
    void OnLevelStageItemAlarm(Project::Game::LevelStageItem*, bool value) { SetAlarmState(value); }
    void OnTimerActive(bool value);
    void OnTime(float current, int max);
    void OnTimeLittleStart(float current, int max);
    void OnTimeLittle(float current, int max);
    void PlayAlarm();
    void StopAlarm();

    Corvane::UI::Screens::PanelShowHide _showHideSequence;
    engine::tween::TweenHandle _alarmSequence;
    int _lastLittleSeconds = -1;
};

}  // namespace Corvane::Pilfero::Game::UI
