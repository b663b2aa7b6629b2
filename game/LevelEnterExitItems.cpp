/*
 * Turns trigger callbacks into stage reactions, after looking for a player component on the other
 * collider's object or its parents. The enter and exit volumes pass a found player to an
 * overridable hook, and only while they are active. The entrance door counts the player colliders
 * that come and go: the first one in picks the direction and the last one out shuts it. The stage
 * limit keeps no state.
 */
#include "game/LevelEnterExitItems.hpp"

#include "engine/animation/AnimatorParameterId.hpp"
#include "engine/core/GameObject.hpp"
#include "game/enemies/EnemyCharacterController.hpp"
#include "game/items/WorthMoneyInteractiveItem.hpp"
#include "game/player/PlayerCharacterController.hpp"

#include <glm/glm.hpp>

namespace Corvane::Pilfero::Game {

const int EntranceDoorItem::open_forward = engine::AnimatorParameterId("open_forward");
const int EntranceDoorItem::open_back = engine::AnimatorParameterId("open_back");

namespace {
PlayerCharacterController* FindPlayer(engine::Collider& collider) {
    return collider.GetGameObject().GetComponentInParent<PlayerCharacterController>(true);
}
}  // namespace

PlayerCharacterController* BaseLevelEnterExitItem::GetPlayerCharacterController(
    engine::Collider& collider) const {
    return FindPlayer(collider);
}

void BaseLevelEnterExitItem::OnTriggerEnter(engine::Collider& other) {
    if (!isActive_) return;
    if (PlayerCharacterController* player = GetPlayerCharacterController(other)) CheckTriggerEnter(*player);
}

void BaseLevelEnterExitItem::OnTriggerExit(engine::Collider& other) {
    if (!isActive_) return;
    if (PlayerCharacterController* player = GetPlayerCharacterController(other)) CheckTriggerExit(*player);
}

void LevelExitItem::SetActiveAnimations(bool value) {
    if (auto* arrow = _arrowItem.Get()) arrow->SetActive(value);
    if (auto* effects = _effectsObject.Get()) effects->SetActive(value);
}

PlayerCharacterController* EntranceDoorItem::GetCharacterController(engine::Collider& collider) const {
    return FindPlayer(collider);
}

void EntranceDoorItem::Restart(bool) {
    SetDoor(false, false);
}

void EntranceDoorItem::SetDoor(bool forward, bool back) {
    openForward_ = forward;
    openBack_ = back;
    if (auto* animator = _animator.Get()) {
        animator->SetBool(open_forward, forward);
        animator->SetBool(open_back, back);
    }
}

void EntranceDoorItem::OnTriggerEnter(engine::Collider& other) {
    if (GetCharacterController(other) == nullptr) return;
    // The count rises for each player collider, but only the step from 0 to 1 opens the door. A
    // second collider finds 1 and leaves the chosen direction alone.
    if (_collisions++ != 0) return;
    // Open away from the burglar: compare both distances from the world origin.
    const engine::Transform& door = _transform ? *_transform : GetTransform();
    const float doorDistance = glm::length(door.Position());
    const float otherDistance = glm::length(other.GetTransform().Position());
    // With the door 10 units from the origin, a player at 8 gives open_back and one at 12 gives
    // open_forward, as does an equal distance.
    if (doorDistance > otherDistance)
        SetDoor(openForward_, true);
    else
        SetDoor(true, openBack_);
}

void EntranceDoorItem::OnTriggerExit(engine::Collider& other) {
    if (GetCharacterController(other) == nullptr) return;
    // The value before the decrement is compared, so going from 2 to 1 keeps the door open and
    // from 1 to 0 closes it.
    if (_collisions-- == 1) SetDoor(false, false);
}

void LevelStageLimitCollider::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    if (auto* character = object.GetComponentInParent<BaseCharacterController>(true))
        character->SetActive(false);
    // Not an else branch: an object that has both a character and an item gets both switched off.
    if (auto* item = object.GetComponentInParent<BaseInteractiveItem>(true)) item->SetActive(false);
}

}  // namespace Corvane::Pilfero::Game
