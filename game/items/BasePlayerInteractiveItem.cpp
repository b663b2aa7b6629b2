/*
 * Narrows the shared serving to the burglar: a collider with no PlayerCharacterController on its
 * object or parents yields nullptr, and the base class then ignores the contact.
 */
#include "game/items/BasePlayerInteractiveItem.hpp"

#include "game/player/PlayerCharacterController.hpp"

namespace Corvane::Pilfero::Game {

PlayerCharacterController* BasePlayerInteractiveItem::GetCurrentCharacterController() const {
    return dynamic_cast<PlayerCharacterController*>(GetCurrentCharacter());
}

BaseCharacterController* BasePlayerInteractiveItem::GetCharacterController(engine::Collider& collider) const {
    return collider.GetGameObject().GetComponentInParent<PlayerCharacterController>(true);
}

}  // namespace Corvane::Pilfero::Game
