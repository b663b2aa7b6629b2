#pragma once
// The traps screen's tutorial hand: it appears on the trap's button, moves to the spot, and fades
// away, again and again (1.5 s a round), until the trap is placed.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

#include <glm/vec3.hpp>

namespace Corvane::Pilfero::Game::UI {

class UIGameTrapTutorItem : public engine::Component {
  public:
    static constexpr float kStepTime = 0.5f;
    static constexpr float kSmallScale = 0.8f;

    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::ui::RectTransform> _rectTransform;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;

    static constexpr auto Fields() {
        using engine::Field;
        using H = UIGameTrapTutorItem;
        return std::make_tuple(Field("_gameObject", &H::_gameObject),
                               Field("_rectTransform", &H::_rectTransform),
                               Field("_canvasGroup", &H::_canvasGroup));
    }

    /// Loops the hand from `fromPosition` to `toPosition` (UI world points).
    void Show(const glm::vec3& fromPosition, const glm::vec3& toPosition);
    void Hide();
    void DoHide();
    bool IsShowing() const;

  protected:
    void OnCreate() override { Hide(); }

  private:
    engine::GameObject& Root() { return _gameObject ? *_gameObject : GetGameObject(); }
    engine::Transform& Hand() {
        return _rectTransform ? _rectTransform->GetTransform() : Root().GetTransform();
    }

    engine::tween::TweenHandle _handSequence;
};

}  // namespace Corvane::Pilfero::Game::UI
