#pragma once
// One star slot: an empty outline that never changes and a filled star that is shown when the star
// is earned. A star that is earned pops in (its container grows with an overshoot while the filled
// star fades in); one that is lost disappears at once.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Corvane::Pilfero::Game::UI {

class UIGameStarItem : public engine::Component {
  public:
    static constexpr float kPopTime = 0.5f;
    static constexpr float kPopOvershoot = 10.0f;

    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::ui::RectTransform> _rectTransform;
    /// Scaled when the star pops in or out (optional: without it only the filled star fades).
    engine::Handle<engine::Transform> _starContainer;
    /// The empty-star outline; code never changes it.
    engine::Handle<engine::ui::Image> _emptyImage;
    /// The filled star.
    engine::Handle<engine::ui::Image> _fullImage;

    static constexpr auto Fields() {
        using engine::Field;
        using S = UIGameStarItem;
        return std::make_tuple(Field("_gameObject", &S::_gameObject),
                               Field("_rectTransform", &S::_rectTransform),
                               Field("_starContainer", &S::_starContainer),
                               Field("_emptyImage", &S::_emptyImage), Field("_fullImage", &S::_fullImage));
    }

    void SetActive(bool value, bool animated);
    /// The star is earned (as last set).
    bool IsActive() const { return isActive_; }
    bool IsAnimating() const;

  private:
    bool isActive_ = false;
    engine::tween::TweenHandle _activateSequence;
};

}  // namespace Corvane::Pilfero::Game::UI
