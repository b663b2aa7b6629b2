#pragma once
// A trap that stuns the resident where it stands (the toilet seats it): `_force` is the factor
// its sight radius is multiplied by while it is stunned.

#include "game/traps/BaseTrapInteractiveItem.hpp"

namespace Corvane::Pilfero::Game {

class TrapStunInteractiveItem : public BaseTrapInteractiveItem {
  public:
    float _force = 0.5f;  ///< [0..1] sight radius factor of the stunned resident

    static constexpr auto Fields() {
        return std::tuple_cat(BaseTrapInteractiveItem::Fields(),
                              std::make_tuple(engine::Field("_force", &TrapStunInteractiveItem::_force)));
    }

    float GetForce() const { return _force; }
};

}  // namespace Corvane::Pilfero::Game
