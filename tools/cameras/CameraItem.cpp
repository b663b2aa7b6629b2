/*
 * _cameraType must be set before creation, because SetCamera registers the item under it.
 */
#include "tools/cameras/CameraItem.hpp"

#include "engine/core/GameObject.hpp"
#include "tools/cameras/CameraManager.hpp"

namespace Corvane::Tools {

void CameraItem::OnCreate() {
    CameraManager::Instance()->SetCamera(this);
}

}  // namespace Corvane::Tools
