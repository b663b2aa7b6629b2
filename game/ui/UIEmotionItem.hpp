#pragma once
// One emotion icon over a character's head: it grows in, follows its point of the scene every
// frame, and shrinks away. Icons are pooled; while an icon follows nothing it takes no frames.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/screens/PanelShowHide.hpp"

#include <functional>

namespace Corvane::Pilfero::Game::UI {

class UIEmotionItem : public engine::Component {
  public:
    using Callback = std::function<void()>;

    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::ui::RectTransform> _rectTransform;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    /// The icon's picture, authored per template.
    engine::Handle<engine::ui::Image> _emotionImage;

    static constexpr auto Fields() {
        using engine::Field;
        using I = UIEmotionItem;
        return std::make_tuple(
            Field("_gameObject", &I::_gameObject), Field("_rectTransform", &I::_rectTransform),
            Field("_canvasGroup", &I::_canvasGroup), Field("_emotionImage", &I::_emotionImage));
    }

    /// The scene point to sit on; none stops the following (and the frame calls).
    void SetFollowTransform(engine::Transform* followTransform);
    engine::Transform* GetFollowTransform() const { return _followTransform.Get(); }
    void DoShow(Callback callback);
    void DoHide(Callback callback);
    bool IsAnimating() const { return _showHideSequence.IsActive(); }

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate(float deltaTime) override;
    virtual void SetPosition(engine::Transform& followTransform);

  private:
    void Show();
    void Hide();
    Corvane::UI::Screens::PanelParts Parts();

    engine::Handle<engine::Transform> _followTransform;
    engine::Handle<engine::ui::Canvas> _uiCamera;
    engine::Handle<engine::render::Camera> _gameCamera;
    Corvane::UI::Screens::PanelShowHide _showHideSequence;
};

}  // namespace Corvane::Pilfero::Game::UI
