#include "project/UILoadingScreen.hpp"

namespace Corvane::Project {

// The controller's event skips this screen once it is destroyed, so nothing is removed on destroy.
void UILoadingScreen::Initialize(LoadingController& loadingController) {
    loadingController.onProgress.Resubscribe<&UILoadingScreen::OnLoadingProgress>(this);
}

void UILoadingScreen::SetProgress(float value) {
    if (auto* slider = _progressSlider.Get()) {
        slider->SetValue(value);
    } else if (auto* image = _progressImage.Get()) {
        image->SetFillAmount(value);
    }
}

}  // namespace Corvane::Project
