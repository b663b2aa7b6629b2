/*
 * Ties the tutorial step to a zone, a resident and one placed trap through events. Activating the
 * step holds the resident idle and opens the zone; the burglar's entry starts the wait,
 * SetTrapItem links the step to the placed trap, and that trap's onInvoke completes it.
 * SetTrapItem does not test the position itself, so CheckPlace has to be asked beforehand. Each
 * scene reference is tested before use, so an unset one just drops its part of the step.
 */
#include "project/game/tutorial/LevelTutorTrapItem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "game/traps/BaseTrapInteractiveItem.hpp"

#include <glm/geometric.hpp>

namespace Corvane::Project::Game {

using Pilfero::Game::BaseInteractiveItem;
using Pilfero::Game::EInteractiveItemId;

bool LevelTutorTrapItem::CanActivate() const {
    return _trapId != EInteractiveItemId::NONE && _enemyCharacterController;
}

void LevelTutorTrapItem::Initialize() {
    onWaitAction.Clear();
    BaseLevelTutorItem::Initialize();
    if (auto* arrow = _arrowItem.Get()) arrow->Initialize();
    if (auto* zone = _interactiveZone.Get()) {
        zone->Initialize();
        zone->onDetectComponent.Resubscribe<&LevelTutorTrapItem::OnDetectPlayer>(this);
    }
}

void LevelTutorTrapItem::Restart(bool full) {
    // Nothing else clears this flag, so IsWaiting() stays true after the trap is placed, sprung or
    // skipped, until the step restarts.
    isWaiting_ = false;
    // A trap of an earlier attempt goes back to its pool and may serve elsewhere.
    if (auto* trap = _trapItem.Get()) trap->onInvoke.Remove<&LevelTutorTrapItem::OnItemInvoke>(this);
    _trapItem = nullptr;
    BaseLevelTutorItem::Restart(full);
    if (auto* effect = _effectObject.Get()) effect->SetActive(false);
    // A partial restart switches off the highlight but leaves the arrow and the zone as they are.
    if (!full) return;
    if (auto* arrow = _arrowItem.Get()) arrow->SetActive(false);
    if (auto* zone = _interactiveZone.Get()) zone->Restart(true);
}

void LevelTutorTrapItem::SetActive(bool value) {
    BaseLevelTutorItem::SetActive(value);
    if (auto* zone = _interactiveZone.Get()) zone->SetActive(value);
    // Deactivating does not release the resident; SetTrapItem and SkipTutorItem do that.
    if (value) SetEnemyIdle(true);
}

void LevelTutorTrapItem::OnDetectPlayer(engine::Component*, bool state) {
    if (!isActive_ || !state) return;
    if (auto* zone = _interactiveZone.Get()) zone->SetActive(false);
    StartWaiting();
}

void LevelTutorTrapItem::StartWaiting() {
    engine::log::Info("LevelTutorTrapItem", "StartWaiting", "{}", GetGameObject().Name());
    isWaiting_ = true;
    // The flag and the markers are set before the event, so listeners of onWaitAction find the
    // wait already showing.
    SetMarkers(true);
    onWaitAction.Raise();
}

bool LevelTutorTrapItem::CheckPlace(const glm::vec3& position) const {
    const engine::Transform* spot = _destinationPoint.Get();
    // The comparison is strict and height counts too: with a radius of 0.5, a trap 0.4 away fits
    // and one exactly 0.5 away does not. Without a spot no position fits.
    return spot != nullptr && glm::distance(position, spot->Position()) < _destinationRadius;
}

void LevelTutorTrapItem::SetTrapItem(Pilfero::Game::BaseTrapInteractiveItem* trapItem) {
    SetEnemyIdle(false);
    SetMarkers(false);
    // A null trap still frees the resident and hides the markers, but leaves any earlier link in
    // place.
    if (trapItem == nullptr) return;
    if (auto* previous = _trapItem.Get()) previous->onInvoke.Remove<&LevelTutorTrapItem::OnItemInvoke>(this);
    _trapItem = trapItem;
    trapItem->onInvoke.Resubscribe<&LevelTutorTrapItem::OnItemInvoke>(this);
}

void LevelTutorTrapItem::OnItemInvoke(BaseInteractiveItem* interactiveItem, bool full) {
    // Once: the trap goes back to its pool and may be placed again in another step.
    if (interactiveItem != nullptr) interactiveItem->onInvoke.Remove<&LevelTutorTrapItem::OnItemInvoke>(this);
    _trapItem = nullptr;
    // A report with `full` set ends the link without completing the step. The second test covers a
    // step that was skipped after its trap was placed.
    if (full || isComplete_) return;
    OnCompleteInvoke();
}

void LevelTutorTrapItem::SkipTutorItem() {
    SetEnemyIdle(false);
    SetMarkers(false);
    OnCompleteInvoke();
}

void LevelTutorTrapItem::SetMarkers(bool value) {
    if (auto* effect = _effectObject.Get()) effect->SetActive(value);
    if (auto* arrow = _arrowItem.Get()) arrow->SetActive(value);
}

void LevelTutorTrapItem::SetEnemyIdle(bool value) {
    if (auto* enemy = _enemyCharacterController.Get()) enemy->SetIdleState(value);
}

}  // namespace Corvane::Project::Game
