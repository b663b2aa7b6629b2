#pragma once
// A trap that throws the resident as a ragdoll (the banana peel and the catapult): `_force` is the
// impulse, in world space for the catapult and along the resident's facing for the banana.

#include "game/traps/BaseTrapInteractiveItem.hpp"

#include <glm/vec3.hpp>

namespace Corvane::Pilfero::Game {

class TrapForceInteractiveItem : public BaseTrapInteractiveItem {
  public:
    glm::vec3 _force{0.0f, 0.0f, 1.0f};  ///< [N s] the impulse given to the resident

    static constexpr auto Fields() {
        return std::tuple_cat(BaseTrapInteractiveItem::Fields(),
                              std::make_tuple(engine::Field("_force", &TrapForceInteractiveItem::_force)));
    }

    const glm::vec3& GetForce() const { return _force; }
};

}  // namespace Corvane::Pilfero::Game
