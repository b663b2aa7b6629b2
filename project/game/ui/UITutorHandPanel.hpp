#pragma once
// The swipe hint: a hand that shows how to drag, under a title that pulses while it is shown. It
// fades in and out over half a second.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "ui/screens/PanelShowHide.hpp"

namespace Corvane::Project::Game::UI {

class UITutorHandPanel : public engine::Component {
  public:
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kTitlePulseTime = 1.0f;
    static constexpr float kTitlePulseScale = 1.3f;

    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::ui::Canvas> _canvas;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    /// The hand's authored animation; it runs on its own while the panel is shown.
    engine::Handle<engine::Component> _animator;
    /// The hint's title, pulsed by scaling.
    engine::Handle<engine::Transform> _titlePanel;

    static constexpr auto Fields() {
        using engine::Field;
        using P = UITutorHandPanel;
        return std::make_tuple(Field("_gameObject", &P::_gameObject), Field("_canvas", &P::_canvas),
                               Field("_canvasGroup", &P::_canvasGroup), Field("_animator", &P::_animator),
                               Field("_titlePanel", &P::_titlePanel));
    }

    void Hide();
    void Show();
    void DoShow();
    void DoHide();

    bool IsShowing() const;
    bool IsTitlePulsing() const;

  protected:
    void OnCreate() override { Hide(); }

  private:
    engine::GameObject& Root() { return _gameObject ? *_gameObject : GetGameObject(); }
    void KillSequences();
    void ResetTitle();
    void TitlePlayDrag();

    Corvane::UI::Screens::PanelShowHide _showHideSequence;
    engine::tween::TweenHandle _titleSequence;
};

}  // namespace Corvane::Project::Game::UI
