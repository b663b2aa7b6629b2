#pragma once
/// An on/off switch drawn as a knob that slides between two anchored positions while a graphic for
/// the off state and one for the on state cross-fade. A click only reports itself (onClick): the
/// owner decides and calls SetState, which reports the new state (onState) before anything moves.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

#include <glm/vec2.hpp>

#include <functional>
#include <tuple>

namespace Corvane::UI::Components {

class UIToggler : public engine::Component {
  public:
    static constexpr float kAnimationDuration = 0.5f;

    static constexpr auto Fields() {
        using T = UIToggler;
        return std::make_tuple(
            engine::Field("_button", &T::_button), engine::Field("_pointTransform", &T::_pointTransform),
            engine::Field("_offPosiiton", &T::_offPosiiton), engine::Field("_onPosiiton", &T::_onPosiiton),
            engine::Field("_offGraphic", &T::_offGraphic), engine::Field("_onGraphic", &T::_onGraphic),
            engine::Field("_state", &T::_state));
    }

    /// The clickable area.
    engine::Handle<engine::ui::Button> _button;
    /// The knob (optional); its anchored position moves.
    engine::Handle<engine::ui::RectTransform> _pointTransform;
    /// Knob anchored positions [canvas units] when off and when on.
    glm::vec2 _offPosiiton{0.0f};
    glm::vec2 _onPosiiton{0.0f};
    /// Shown (opacity 1) when off / when on; both optional.
    engine::Handle<engine::ui::Graphic> _offGraphic;
    engine::Handle<engine::ui::Graphic> _onGraphic;
    /// The current state; its authored value is the initial one.
    bool _state = false;

    /// Raised with the new state by SetState.
    engine::Event<bool> onState;
    /// Raised when the button is clicked.
    engine::Event<> onClick;

    bool State() const { return _state; }

    /// Nothing when `state` is the current one and not `force`. Otherwise stops the running
    /// animation, takes the state, raises onState, then moves the knob and the two opacities to
    /// the state's targets: together over 0.5 s when `anim`, at once otherwise.
    virtual void SetState(bool state, bool anim, bool force);
    /// Makes `callback` the only subscriber of onClick / onState (an empty one leaves none).
    virtual void OnClick(std::function<void()> callback);
    virtual void OnState(std::function<void(bool)> callback);

  protected:
    /// Registers the click listener on the button.
    void OnCreate() override;
    /// The knob position for `state`.
    virtual glm::vec2 GetPosition(bool state) const;
    /// Raises onClick.
    virtual void OnButtonClick();

    engine::tween::SequenceHandle _sequence;
};

}  // namespace Corvane::UI::Components
