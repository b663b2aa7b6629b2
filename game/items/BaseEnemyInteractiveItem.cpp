/*
 * Narrows the shared serving to residents: a collider with no EnemyCharacterController on its
 * object or parents yields nullptr, and the base class then ignores the contact.
 */
#include "game/items/BaseEnemyInteractiveItem.hpp"

#include "game/enemies/EnemyCharacterController.hpp"

namespace Corvane::Pilfero::Game {

EnemyCharacterController* BaseEnemyInteractiveItem::GetCurrentCharacterController() const {
    return dynamic_cast<EnemyCharacterController*>(GetCurrentCharacter());
}

BaseCharacterController* BaseEnemyInteractiveItem::GetCharacterController(engine::Collider& collider) const {
    return collider.GetGameObject().GetComponentInParent<EnemyCharacterController>(true);
}

}  // namespace Corvane::Pilfero::Game
