/*
 * Registers the item under the type it has at creation, so _cameraType must be set by then;
 * without a manager it only logs an error.
 */
#include "tools/cameras/CameraItem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "tools/cameras/CameraManager.hpp"

namespace Corvane::Tools {

void CameraItem::OnCreate() {
    if (CameraManager* manager = CameraManager::Instance()) {
        manager->SetCamera(this);
        return;
    }
    engine::log::Error("CameraItem", "OnCreate", "{}: there is no camera registry to register with",
                       GetGameObject().Name());
}

}  // namespace Corvane::Tools
