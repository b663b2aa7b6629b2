#pragma once
// One star slot: earned or not, optionally popping in.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace Corvane::Pilfero::Game::UI {

class UIGameStarItem : public engine::Component {
  public:
    static constexpr float kPopTime = 0.5f;
    static constexpr float kPopOvershoot = 10.0f;

    /// The filled star; shown when earned.
    engine::Handle<engine::GameObject> _activeObject;
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_activeObject", &UIGameStarItem::_activeObject));
    }

    void SetActive(bool value, bool animated);
    bool IsActive() const { return isActive_; }

  private:
    bool isActive_ = false;
    engine::tween::TweenHandle pop_;
};

}  // namespace Corvane::Pilfero::Game::UI
