/*
 * Files camera items by type as handles; an entry for a destroyed item stays until GetCamera finds
 * it empty and erases it.
 */
#include "tools/cameras/CameraManager.hpp"

#include "engine/log/Log.hpp"

namespace Corvane::Tools {

void CameraManager::OnCreate() {
    AutoCreateSingleton<CameraManager>::OnCreate();
    if (IsInstance()) SetAsDontDestroy();
}

void CameraManager::SetCamera(CameraItem* cameraItem) {
    if (cameraItem == nullptr) {
        engine::log::Warning("CameraManager", "SetCamera", "cameraItem is none; nothing is registered");
        return;
    }
    // The key is the type at this moment; changing the item's type later does not move its entry.
    _cameras[cameraItem->CameraType()] = cameraItem;
    engine::log::Info("CameraManager", "SetCamera", "cameraType = {}",
                      engine::EnumName(cameraItem->CameraType()));
}

CameraItem* CameraManager::GetCamera(ECameraType cameraType) {
    auto it = _cameras.find(cameraType);
    if (it == _cameras.end()) return nullptr;
    if (CameraItem* item = it->second.Get()) return item;
    _cameras.erase(it);
    return nullptr;
}

}  // namespace Corvane::Tools
