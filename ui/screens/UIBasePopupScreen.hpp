#pragma once
/// A screen that fades its canvas group in and out. An animated show runs OnBeforeShow, fades the
/// opacity from where it is to 1 over `_popupDuration` and then runs OnAfterShow, so the screen
/// stays OPENING for the fade (a hide mirrors it, and the root object stays active until its fade
/// ends). A new show or hide stops the running fade, whose after-hook then never runs.
///
/// Show(animated, force) takes two steps: an instant show when not animated (and forced or able to
/// open), then, whatever `animated` is, an animated show when forced or still able to open. So an
/// unforced instant show stops after the first step, while a forced instant show is visible at
/// once and then passes OPENING again for the fade, raising each show event twice. Hide mirrors it.

#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "ui/screens/UIBaseScreen.hpp"

#include <functional>
#include <tuple>

namespace Corvane::UI::Screens {

class UIBasePopupScreen : public UIBaseScreen {
  public:
    static constexpr float kDefaultPopupDuration = 0.5f;

    static constexpr auto Fields() {
        return std::tuple_cat(
            UIBaseScreen::Fields(),
            std::make_tuple(engine::Field("_canvasGroup", &UIBasePopupScreen::_canvasGroup),
                            engine::Field("_popupDuration", &UIBasePopupScreen::_popupDuration)));
    }

    /// The opacity of the whole popup.
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    /// [seconds, >= 0] length of a fade.
    float _popupDuration = kDefaultPopupDuration;

    /// Animated: Show(true, force) / Hide(true, force).
    void Show(bool force) override;
    void Hide(bool force) override;
    virtual void Show(bool animated, bool force);
    virtual void Hide(bool animated, bool force);

  protected:
    void OnBeforeShow() override;
    /// The base step, then opacity 1.
    void OnAfterShow() override;
    void OnBeforeHide() override;
    /// The base step, then opacity 0.
    void OnAfterHide() override;
    /// Developer actions: a forced instant Show / Hide.
    virtual void DebugShowAnim();
    virtual void DebugHideAnim();

  private:
    using Callback = std::function<void()>;

    void ShowCanvasGroup(Callback callback);
    void HideCanvasGroup(Callback callback);
    /// Stops the running fade and starts one to `fade` over `duration` seconds; `callback` runs when
    /// it completes. Without a canvas group the sequence only waits out the duration.
    void FadeCanvasGroup(float fade, float duration, Callback callback);
    void SetOpacity(float alpha);

    engine::tween::SequenceHandle _popupSequence;
};

}  // namespace Corvane::UI::Screens
