#include "tools/scene_aids/LightPolice.hpp"

namespace Corvane::Tools {

void LightPolice::OnUpdate(float deltaTime) {
    timer -= deltaTime;
    if (timer < 0.0f) timer = newtimer;
    // Exactly at the switch time neither branch holds and the lights stay as they are.
    const bool blue = timer > kSwitchTime;
    const bool red = timer < kSwitchTime;
    if (!blue && !red) return;
    if (auto* light = LightBlue.Get()) light->SetActive(blue);
    if (auto* light = LightRed.Get()) light->SetActive(red);
}

}  // namespace Corvane::Tools
