#pragma once
// The camera registry: one camera item per role, found by role. Made on first use; the instance
// survives scene loads, so entries whose camera went with its scene are noticed when asked for and
// dropped then.

#include "tools/AutoCreateSingleton.hpp"
#include "tools/cameras/CameraItem.hpp"
#include "tools/cameras/ECameraType.hpp"

#include <map>

namespace Corvane::Tools {

class CameraManager : public AutoCreateSingleton<CameraManager> {
  public:
    /// Registers `cameraItem` under its type; a later item of the same type replaces an earlier one.
    void SetCamera(CameraItem* cameraItem);
    /// The item registered for `cameraType`, or nullptr when there is none. An entry whose item has
    /// been destroyed is removed and reads as none.
    CameraItem* GetCamera(ECameraType cameraType);

    /// Whether an entry (live or not yet found destroyed) is held for `cameraType`.
    bool HasEntry(ECameraType cameraType) const { return _cameras.count(cameraType) != 0; }

  protected:
    void OnCreate() override;

  private:
    std::map<ECameraType, engine::Handle<CameraItem>> _cameras;
};

}  // namespace Corvane::Tools
