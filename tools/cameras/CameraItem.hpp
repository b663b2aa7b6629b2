#pragma once
// A scene camera with a role. It registers itself with the camera registry when it is created, so
// that UI and game code can find "the UI camera" or "the game camera" without scene references.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/render/Camera.hpp"
#include "tools/cameras/ECameraType.hpp"

namespace Corvane::Tools {

class CameraItem : public engine::Component {
  public:
    engine::Handle<engine::render::Camera> _camera;
    ECameraType _cameraType = ECameraType::NONE;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("_camera", &CameraItem::_camera),
                               Field("_cameraType", &CameraItem::_cameraType));
    }

    ECameraType CameraType() const { return _cameraType; }
    /// The camera, or nullptr when none is set or it has been destroyed.
    engine::render::Camera* Camera() const { return _camera.Get(); }

  protected:
    void OnCreate() override;
};

}  // namespace Corvane::Tools
