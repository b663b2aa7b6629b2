#pragma once
// One big last-seconds number: it grows in from nothing while fading in, then grows on and fades
// away; several are used in turn so a new number can appear while the last one fades.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "extensions/UITextSprites.hpp"

#include <functional>

namespace Corvane::Pilfero::Game::UI {

class UIBigTimerNumberItem : public engine::Component {
  public:
    using Callback = std::function<void()>;
    static constexpr float kShowTime = 0.5f;
    static constexpr float kHideTime = 0.5f;
    static constexpr float kHideScale = 1.5f;

    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::ui::RectTransform> _rectTransform;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    engine::Handle<engine::ui::Text> _timerText;
    /// Optional: the digits are drawn as sprites through it.
    engine::Handle<Tools::UITextSprites> _timerTextSprites;

    static constexpr auto Fields() {
        using engine::Field;
        using I = UIBigTimerNumberItem;
        return std::make_tuple(Field("_gameObject", &I::_gameObject),
                               Field("_rectTransform", &I::_rectTransform),
                               Field("_canvasGroup", &I::_canvasGroup), Field("_timerText", &I::_timerText),
                               Field("_timerTextSprites", &I::_timerTextSprites));
    }

    void DoShow(int value, Callback callback);
    void DoHide(Callback callback);
    void SetText(int value);
    void Show(int value);
    void Hide();
    bool IsAnimating() const;

  protected:
    void OnCreate() override { Hide(); }

  private:
    engine::GameObject& Root() { return _gameObject ? *_gameObject : GetGameObject(); }
    engine::Transform& Scaled() {
        return _rectTransform ? _rectTransform->GetTransform() : Root().GetTransform();
    }

    engine::tween::TweenHandle _showHideSequence;
};

}  // namespace Corvane::Pilfero::Game::UI
