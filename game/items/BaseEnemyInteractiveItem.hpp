#pragma once
// An interactive item that acts on residents (the traps).

#include "game/items/CharacterInteractiveItem.hpp"

namespace Corvane::Pilfero::Game {

class EnemyCharacterController;

class BaseEnemyInteractiveItem : public CharacterInteractiveItem {
  public:
    /// The resident being served, or nullptr.
    EnemyCharacterController* GetCurrentCharacterController() const;

  protected:
    BaseCharacterController* GetCharacterController(engine::Collider& collider) const override;
    std::string_view LogClassName() const override { return "TrapInteractiveItem"; }
};

}  // namespace Corvane::Pilfero::Game
