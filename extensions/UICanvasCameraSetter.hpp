#pragma once
// Binds a canvas to one of the registered cameras when its object is created: with a camera of the
// chosen role the canvas draws through it (screen space with camera), without one as an overlay.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/ui/Canvas.hpp"
#include "tools/cameras/ECameraType.hpp"

namespace Corvane::Tools {

class UICanvasCameraSetter : public engine::Component {
  public:
    engine::Handle<engine::ui::Canvas> _canvas;
    ECameraType _cameraType = ECameraType::NONE;
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_canvas", &UICanvasCameraSetter::_canvas),
                               engine::Field("_cameraType", &UICanvasCameraSetter::_cameraType));
    }

  protected:
    void OnCreate() override;
};

}  // namespace Corvane::Tools
