/*
 * Tracks which characters touch an item and invokes it on one that has accepted it and stayed for
 * _timeToInvoke. Entries and exits keep the list, CheckCurrentCharacterInvoke offers the item to
 * those listed, and CompleteInvoke ends the wait. Being listed goes with a subscription to the
 * character's onInteractiveItem, through which the item is offered again when another item lets go
 * of a character.
 */
#include "game/items/CharacterInteractiveItem.hpp"

#include "engine/log/Log.hpp"
#include "game/characters/BaseCharacterController.hpp"

#include <algorithm>

namespace Corvane::Pilfero::Game {

void CharacterInteractiveItem::Initialize() {
    onInvokeDelay.Clear();
    onInvoke.Clear();
    Restart(false);
}

void CharacterInteractiveItem::Restart(bool full) {
    BaseInteractiveItem::Restart(full);
    if (auto* current = _currentCharacterController.Get()) current->SetInteractiveItemDoing(this, false);
    // Unsubscribes before the list is emptied, as the list is the only record of whom to
    // unsubscribe from.
    for (Inside& inside : _charactersControllers)
        if (auto* character = inside.character.Get())
            character->onInteractiveItem.Remove<&CharacterInteractiveItem::OnCharacterInteractiveItem>(this);
    _charactersControllers.clear();
    _currentCharacterController.Reset();
}

CharacterInteractiveItem::Inside* CharacterInteractiveItem::Find(const BaseCharacterController& character) {
    for (Inside& inside : _charactersControllers)
        if (inside.character.Get() == &character) return &inside;
    return nullptr;
}

void CharacterInteractiveItem::CheckEnterInteractiveItem(engine::Collider& collider) {
    BaseCharacterController* character = GetCharacterController(collider);
    if (character == nullptr) return;
    engine::log::Info(LogClassName(), "CheckEnterInteractiveItem", "");
    if (Inside* inside = Find(*character)) {
        // A character with two colliders inside counts 2 and is listed once; it is unlisted when
        // the second one leaves.
        ++inside->contacts;
        return;
    }
    character->onInteractiveItem.Resubscribe<&CharacterInteractiveItem::OnCharacterInteractiveItem>(this);
    _charactersControllers.push_back({engine::Handle<BaseCharacterController>(character), 1});
    if (!_currentCharacterController) CheckCurrentCharacterInvoke();
}

void CharacterInteractiveItem::CheckExitInteractiveItem(engine::Collider& collider) {
    BaseCharacterController* character = GetCharacterController(collider);
    if (character == nullptr) return;
    engine::log::Info(LogClassName(), "CheckExitInteractiveItem", "");
    if (Inside* inside = Find(*character)) {
        if (--inside->contacts > 0) return;  // another of its colliders is still inside
        Unlist(*character);
    }
    // The exit of a character that was merely listed must not disturb the wait of the current one.
    if (_currentCharacterController.Get() != character) return;
    StopWaitRoutine();
    _currentCharacterController.Reset();
    character->SetInteractiveItemDoing(this, false);
    CheckCurrentCharacterInvoke();
}

void CharacterInteractiveItem::ReleaseCurrentCharacter() {
    StopWaitRoutine();
    // Copied because the member is cleared before the character is told. The character stays
    // listed, contacts included.
    const engine::Handle<BaseCharacterController> current = _currentCharacterController;
    _currentCharacterController.Reset();
    if (auto* character = current.Get()) character->SetInteractiveItemDoing(this, false);
}

void CharacterInteractiveItem::Unlist(BaseCharacterController& character) {
    character.onInteractiveItem.Remove<&CharacterInteractiveItem::OnCharacterInteractiveItem>(this);
    std::erase_if(_charactersControllers,
                  [&](const Inside& inside) { return inside.character.Get() == &character; });
}

void CharacterInteractiveItem::CheckCurrentCharacterInvoke() {
    if (_currentCharacterController) return;
    // By index: a wait of zero completes inside this walk, and its handlers may list or unlist.
    for (std::size_t i = 0; i < _charactersControllers.size(); ++i) {
        // A copy, since a reference into the list could dangle once handlers change it.
        engine::Handle<BaseCharacterController> character = _charactersControllers[i].character;
        if (!character || !character->SetInteractiveItemDoing(this, true)) continue;
        // Set before the wait starts: a zero wait runs CompleteInvoke at once, which clears it
        // again.
        _currentCharacterController = character;
        _waitForInvokeRoutine =
            WaitForInvoke(_timeToInvoke, [this, character] { CompleteInvoke(character); });
    }
}

// If the character is gone by now, the item is not invoked on it, yet OnInvoke still follows. The
// current character is cleared first, so OnInvoke finds the item free.
void CharacterInteractiveItem::CompleteInvoke(const engine::Handle<BaseCharacterController>& character) {
    if (auto* target = character.Get()) {
        ItemInvoke(*target);
        target->SetInteractiveItemDoing(this, false);
    }
    _currentCharacterController.Reset();
    _waitForInvokeRoutine = {};
    OnInvoke(true);
}

void CharacterInteractiveItem::OnCharacterInteractiveItem(BaseCharacterController*, BaseInteractiveItem* item,
                                                          bool state) {
    // This item's own releases are skipped, as the exit path already looks for the next character
    // itself.
    if (isActive_ && !state && item != this) CheckCurrentCharacterInvoke();
}

}  // namespace Corvane::Pilfero::Game
