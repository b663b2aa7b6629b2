#pragma once
// Editor outlines of an object, as a box or a sphere, drawn in its colour while it is selected (or
// always, with _onSelect off). The game draws no editor guides: in a running game they do nothing
// and exist so that scene content may carry them.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Transform.hpp"

namespace Corvane::Tools {

class BaseGizmosTransform : public engine::Component {
  public:
    engine::Handle<engine::Transform> _transform;
    engine::Color _color{0.0f, 0.0f, 1.0f, 1.0f};
    float _opacity = 0.3f;  ///< 0..1
    bool _onSelect = true;

    static constexpr auto Fields() {
        using engine::Field;
        using G = BaseGizmosTransform;
        return std::make_tuple(Field("_transform", &G::_transform), Field("_color", &G::_color),
                               Field("_opacity", &G::_opacity), Field("_onSelect", &G::_onSelect));
    }

  protected:
    bool TakesFrameCalls() const override { return false; }
};

/// Outlines the object as a box.
class GizmosTransformBox : public BaseGizmosTransform {};

/// Outlines the object as a sphere.
class GizmosTransformSphere : public BaseGizmosTransform {};

}  // namespace Corvane::Tools
