#pragma once
// An interactive item that acts on the burglar (the valuables).

#include "game/items/CharacterInteractiveItem.hpp"

namespace Corvane::Pilfero::Game {

class PlayerCharacterController;

class BasePlayerInteractiveItem : public CharacterInteractiveItem {
  public:
    /// The burglar being served, or nullptr.
    PlayerCharacterController* GetCurrentCharacterController() const;

  protected:
    BaseCharacterController* GetCharacterController(engine::Collider& collider) const override;
    std::string_view LogClassName() const override { return "WorthInteractiveItem"; }
};

}  // namespace Corvane::Pilfero::Game
