/*
 * Shows loading progress on a slider or, without one, on a filled image. The injected
 * LoadingController is passed to Initialize, which subscribes the screen; each progress event then
 * runs through OnLoadingProgress into SetProgress.
 */
#pragma once
// The loading screen: a progress bar fed by the loading controller. It shows 0 from its first frame.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/di/Inject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "project/LoadingController.hpp"

namespace Corvane::Project {

class UILoadingScreen : public engine::Component {
  public:
    using Injects = engine::di::Inject<LoadingController>;

    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::ui::Canvas> _canvas;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    // Used only when _progressSlider is null; with both set, the image's fill is left alone.
    engine::Handle<engine::ui::Image> _progressImage;
    engine::Handle<engine::ui::Slider> _progressSlider;

    static constexpr auto Fields() {
        using engine::Field;
        using S = UILoadingScreen;
        return std::make_tuple(Field("_gameObject", &S::_gameObject), Field("_canvas", &S::_canvas),
                               Field("_canvasGroup", &S::_canvasGroup),
                               Field("_progressImage", &S::_progressImage),
                               Field("_progressSlider", &S::_progressSlider));
    }

    // Removes its own subscription before adding it, so calling this twice on one controller still
    // gives one update per event.
    void Initialize(LoadingController& loadingController);

  protected:
    void OnCreate() override { SetProgress(0.0f); }

  private:
    void OnLoadingProgress(float progress) { SetProgress(progress); }
    void SetProgress(float value);
};

}  // namespace Corvane::Project
