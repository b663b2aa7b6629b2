#include "extensions/UICanvasCameraSetter.hpp"

#include "tools/cameras/CameraItem.hpp"
#include "tools/cameras/CameraManager.hpp"

namespace Corvane::Tools {

void UICanvasCameraSetter::OnCreate() {
    engine::ui::Canvas* canvas = _canvas.Get();
    if (canvas == nullptr) return;
    CameraItem* item = CameraManager::Instance()->GetCamera(_cameraType);
    if (item != nullptr && item->Camera() != nullptr) {
        canvas->SetWorldCamera(item->Camera());
        canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    } else {
        canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
    }
}

}  // namespace Corvane::Tools
