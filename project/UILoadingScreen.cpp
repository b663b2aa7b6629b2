#include "project/UILoadingScreen.hpp"

namespace Corvane::Project {

void UILoadingScreen::Initialize(LoadingController& loadingController) {
    loadingController_ = &loadingController;
    loadingController.onProgress.Remove<&UILoadingScreen::OnLoadingProgress>(this);
    loadingController.onProgress.Add<&UILoadingScreen::OnLoadingProgress>(this);
}

void UILoadingScreen::OnDestroy() {
    if (loadingController_ != nullptr)
        loadingController_->onProgress.Remove<&UILoadingScreen::OnLoadingProgress>(this);
}

void UILoadingScreen::SetProgress(float value) {
    if (auto* slider = _progressSlider.Get()) {
        slider->SetValue(value);
    } else if (auto* image = _progressImage.Get()) {
        image->SetFillAmount(value);
    }
}

}  // namespace Corvane::Project
