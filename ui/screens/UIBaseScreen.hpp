#pragma once
/// A screen with an open/close state machine. A show runs OnBeforeShow then OnAfterShow, a hide
/// OnBeforeHide then OnAfterHide; only those four hooks change the state, and each raises the event
/// of its name. Unforced, a show acts only from CLOSING or CLOSE and a hide only from OPENING or
/// OPEN, so a new screen (NONE) opens only when forced. Subclasses (the fading popup) stretch the
/// time between a before-hook and its after-hook.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "ui/screens/EScreenState.hpp"

#include <tuple>

namespace Corvane::UI::Screens {

class UIBaseScreen : public engine::Component {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_gameObject", &UIBaseScreen::_gameObject),
                               engine::Field("_canvas", &UIBaseScreen::_canvas));
    }

    /// The screen's root object: activated as a show begins, deactivated as a hide ends.
    engine::Handle<engine::GameObject> _gameObject;
    /// The screen's canvas, kept for subclasses.
    engine::Handle<engine::ui::Canvas> _canvas;

    engine::Event<> onBeforeShow;
    engine::Event<> onAfterShow;
    engine::Event<> onBeforeHide;
    engine::Event<> onAfterHide;

    EScreenState ScreenState() const { return screenState_; }
    bool CanOpen() const { return Screens::CanOpen(screenState_); }
    bool CanClose() const { return Screens::CanClose(screenState_); }

    /// Shows when `force` or CanOpen(); otherwise nothing.
    virtual void Show(bool force);
    /// Hides when `force` or CanClose(); otherwise nothing.
    virtual void Hide(bool force);

  protected:
    /// OPENING; activates the root object; raises onBeforeShow.
    virtual void OnBeforeShow();
    /// OPEN; raises onAfterShow.
    virtual void OnAfterShow();
    /// CLOSING; raises onBeforeHide.
    virtual void OnBeforeHide();
    /// CLOSE; deactivates the root object; raises onAfterHide.
    virtual void OnAfterHide();
    /// Developer actions: a forced Show / Hide through the virtual slot (a popup animates).
    virtual void DebugShow();
    virtual void DebugHide();

  private:
    EScreenState screenState_ = EScreenState::NONE;
};

}  // namespace Corvane::UI::Screens
