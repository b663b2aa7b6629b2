#pragma once
/// A small looping animation of an object, the kind an artist would author: it moves between its
/// rest position and that position plus `_offset` (local units; canvas units for a UI element) and
/// scales between 1 and `_scale`, forth and back, one way every `_period` seconds, while the object
/// is active. It starts again from its rest pose whenever the object is switched on.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/tween/TweenHandle.hpp"

#include <glm/vec3.hpp>

namespace Corvane::Extensions {

class LoopMotion : public engine::Component {
  public:
    static constexpr auto Fields() {
        using M = LoopMotion;
        return std::make_tuple(engine::Field("_offset", &M::_offset), engine::Field("_scale", &M::_scale),
                               engine::Field("_period", &M::_period));
    }

    /// The far end of the move, from the rest position.
    glm::vec3 _offset{0.0f};
    /// The scale at the far end [> 0].
    float _scale = 1.0f;
    /// [seconds, > 0] one way.
    float _period = 0.6f;

    bool IsPlaying() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool TakesFrameCalls() const override { return false; }

  private:
    engine::tween::TweenHandle loop_;
    glm::vec3 rest_{0.0f};
    glm::vec3 restScale_{1.0f};
    bool hasRest_ = false;
};

}  // namespace Corvane::Extensions
