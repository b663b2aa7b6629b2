#pragma once
// Gives an object its drawn look from a short name, so content can say what a thing looks like
// without meshes: "gem", "box", "bag", "coin", "banana", "catapult", "toilet", or a "burglar" /
// "resident" figure, or a guide over the house: "marker_arrow", "exit_arrow", "spot_ring",
// "exit_ring", "sign_enter", "sign_exit"; or "outside_ground", the ground around the houses. The look is
// built when the object is first created. A figure is dressed onto
// `_skeleton` (its hips or any bone above them) when one is given, so it moves with that
// skeleton's animation; otherwise it gets a standing skeleton of its own.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Transform.hpp"

#include <string>

namespace Corvane::Pilfero::Game {

class PropLook : public engine::Component {
  public:
    std::string _look = "gem";
    float _scale = 1.0f;
    engine::Handle<engine::Transform> _skeleton;  ///< figures only; optional
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_look", &PropLook::_look),
                               engine::Field("_scale", &PropLook::_scale),
                               engine::Field("_skeleton", &PropLook::_skeleton));
    }

  protected:
    void OnCreate() override;

  private:
    void DressFigure(engine::Transform& skeleton) const;
};

}  // namespace Corvane::Pilfero::Game
