#pragma once
// Gives an object its drawn look from a short name, so content can say what a thing looks like
// without meshes: "gem", "box", "bag", "coin", "banana", "catapult", "toilet", or a "burglar" /
// "resident" figure. The look is built when the object is first created.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"

#include <string>

namespace Corvane::Pilfero::Game {

class PropLook : public engine::Component {
  public:
    std::string _look = "gem";
    float _scale = 1.0f;
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_look", &PropLook::_look),
                               engine::Field("_scale", &PropLook::_scale));
    }

  protected:
    void OnCreate() override;
};

}  // namespace Corvane::Pilfero::Game
