#pragma once
// A two-colour police light: a countdown that restarts at `newtimer` whenever it runs out; the blue
// light burns while more than 0.2 s are left, the red one below that.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"

namespace Corvane::Tools {

class LightPolice : public engine::Component {
  public:
    static constexpr float kSwitchTime = 0.2f;  ///< [s] left on the countdown where the colours swap

    engine::Handle<engine::GameObject> LightRed;
    engine::Handle<engine::GameObject> LightBlue;
    float timer = 0.0f;     ///< [s] left on the countdown
    float newtimer = 0.0f;  ///< [s] the countdown's length

    static constexpr auto Fields() {
        using engine::Field;
        using L = LightPolice;
        return std::make_tuple(Field("LightRed", &L::LightRed), Field("LightBlue", &L::LightBlue),
                               Field("timer", &L::timer), Field("newtimer", &L::newtimer));
    }

  protected:
    void OnUpdate(float deltaTime) override;
};

}  // namespace Corvane::Tools
