#pragma once
// The marker over an interactive item the burglar is busy with: a progress ring that fills as the
// item's wait runs, following the item's view point every frame. It grows in and shrinks away.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/screens/PanelShowHide.hpp"

#include <functional>

namespace Corvane::Pilfero::Game {
class BaseInteractiveItem;
}

namespace Corvane::Pilfero::Game::UI {

class UIBaseInteractiveItem : public engine::Component {
  public:
    using Callback = std::function<void()>;

    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::ui::RectTransform> _rectTransform;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    /// The progress ring, filled 0 to 1.
    engine::Handle<engine::ui::Image> _progressImage;

    static constexpr auto Fields() {
        using engine::Field;
        using I = UIBaseInteractiveItem;
        return std::make_tuple(
            Field("_gameObject", &I::_gameObject), Field("_rectTransform", &I::_rectTransform),
            Field("_canvasGroup", &I::_canvasGroup), Field("_progressImage", &I::_progressImage));
    }

    /// Follows `followItem` (none: nothing), its ring starting empty.
    void SetInteractiveItem(BaseInteractiveItem* followItem);
    BaseInteractiveItem* GetInteractiveItem() const;
    void DoShow(Callback callback);
    void DoHide(Callback callback);
    float Progress() const;

  protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void OnItemInvokeDelay(float value, float delay);
    void OnLateUpdate(float deltaTime) override;
    virtual void SetPosition(engine::Transform& followTransform);

  private:
    Corvane::UI::Screens::PanelParts Parts();
    void SetProgress(float value);

    engine::Handle<BaseInteractiveItem> _followItem;
    engine::Handle<engine::Transform> _followTransform;
    engine::Handle<engine::ui::Canvas> _uiCamera;
    engine::Handle<engine::render::Camera> _gameCamera;
    Corvane::UI::Screens::PanelShowHide _showHideSequence;
};

/// The marker of a valuable.
class UIWorthInteractiveItem : public UIBaseInteractiveItem {};

}  // namespace Corvane::Pilfero::Game::UI
