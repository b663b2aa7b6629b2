#pragma once
/// Base of the game panels that follow the standard show/hide steps (see PanelShowHide): the
/// authored root object, canvas and canvas group, one show/hide sequence, instant Show / Hide and
/// tweened DoShow / DoHide of 0.5 s. A panel hides itself when its object is created unless
/// HidesOnCreate() says otherwise, so its first frame never shows it. Panels whose steps differ
/// override the operations or drive `_showHideSequence` themselves.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "ui/screens/PanelShowHide.hpp"

#include <tuple>

namespace Corvane::UI::Screens {

class UIShowHidePanel : public engine::Component {
  public:
    using Callback = PanelShowHide::Callback;

    static constexpr auto Fields() {
        using P = UIShowHidePanel;
        return std::make_tuple(engine::Field("_gameObject", &P::_gameObject),
                               engine::Field("_canvas", &P::_canvas),
                               engine::Field("_canvasGroup", &P::_canvasGroup));
    }

    /// The panel's root object; the panel's own object when not set.
    engine::Handle<engine::GameObject> _gameObject;
    /// The panel's canvas (held for the panel; the show and hide do not use it).
    engine::Handle<engine::ui::Canvas> _canvas;
    /// The panel's opacity.
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;

    virtual void Show();
    virtual void Hide();
    /// Fades in over 0.5 s; `callback` runs once the fade completes (never when it was stopped).
    virtual void DoShow(Callback callback);
    /// Fades out over 0.5 s, then deactivates the root object; `callback` runs after that.
    virtual void DoHide(Callback callback);

    /// True while a show or hide animation runs.
    bool IsAnimating() const { return _showHideSequence.IsActive(); }

  protected:
    /// Calls Hide() when HidesOnCreate(); subclasses that override it call this first.
    void OnCreate() override;
    virtual bool HidesOnCreate() const { return true; }
    /// The parts the standard steps drive: the authored root and canvas group.
    virtual PanelParts Parts();

    PanelShowHide _showHideSequence;
};

}  // namespace Corvane::UI::Screens
