#pragma once
// Tells the ads controller when the app comes back (focus regained, or resumed); a component on an
// object that survives scene loads, since the app-wide controller is a plain object.

#include "engine/core/Component.hpp"

#include <functional>

namespace Corvane::Ads {

class AdsFocusWatcher : public engine::Component {
  public:
    void SetOnReturn(std::function<void()> onReturn) { onReturn_ = std::move(onReturn); }

  protected:
    void OnAppFocus(bool hasFocus) override {
        if (hasFocus && onReturn_) onReturn_();
    }
    void OnAppPause(bool paused) override {
        if (!paused && onReturn_) onReturn_();
    }
    bool TakesFrameCalls() const override { return false; }

  private:
    std::function<void()> onReturn_;
};

}  // namespace Corvane::Ads
