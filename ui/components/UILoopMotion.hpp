#pragma once
/// A small looping animation of an element, the kind an artist would author: it moves between its
/// anchored position and that position plus `_offset`, and scales between 1 and `_scale`, forth and
/// back, one way every `_period` seconds, for as long as the element is active. It starts again from
/// its rest pose whenever the element is switched on.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/tween/TweenHandle.hpp"

#include <glm/vec2.hpp>

namespace Corvane::UI::Components {

class UILoopMotion : public engine::Component {
  public:
    static constexpr auto Fields() {
        using M = UILoopMotion;
        return std::make_tuple(engine::Field("_offset", &M::_offset), engine::Field("_scale", &M::_scale),
                               engine::Field("_period", &M::_period));
    }

    /// [canvas units] the far end of the move.
    glm::vec2 _offset{0.0f};
    /// The scale at the far end [> 0].
    float _scale = 1.0f;
    /// [seconds, > 0] one way.
    float _period = 0.6f;

    bool IsPlaying() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::tween::TweenHandle loop_;
    glm::vec2 rest_{0.0f};
    bool hasRest_ = false;
};

}  // namespace Corvane::UI::Components
