#pragma once
// The hidden switch of the developer menu: a button that turns the menu on when tapped
// `_activationCount` times within `_clickDelay` seconds of the first tap of a run of taps. Its
// object is shown exactly while the menu is not active. The taps are timed on the app's monotonic
// clock.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "tools/MonotonicClock.hpp"

#include <limits>
#include <tuple>

namespace Corvane::Tools {

class UICheatActivator : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> _button;
    int _activationCount = 10;
    float _clickDelay = 2.0f;

    static constexpr auto Fields() {
        using engine::Field;
        using A = UICheatActivator;
        return std::make_tuple(Field("_button", &A::_button), Field("_activationCount", &A::_activationCount),
                               Field("_clickDelay", &A::_clickDelay));
    }

    /// Replaces the clock the taps are timed on (tests).
    void SetClock(MonotonicClock clock) { clock_ = std::move(clock); }
    int ClickCount() const { return _clickCount; }

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    void OnClick();
    void OnCheatsActive(bool isActive);

    int _clickCount = 0;
    double _clickTime = -std::numeric_limits<double>::infinity();
    MonotonicClock clock_ = MonotonicSeconds;
    bool subscribed_ = false;
};

}  // namespace Corvane::Tools
