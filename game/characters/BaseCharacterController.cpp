/*
 * Carries the lifecycle common to characters: initialising, full restarts and activation are
 * passed on to the move and animator controllers, while emotion changes and the start and end of
 * an interactive item go out as events. Initialize clears both events, so listeners have to
 * subscribe after it.
 */
#include "game/characters/BaseCharacterController.hpp"

#include "game/items/BaseInteractiveItem.hpp"

namespace Corvane::Pilfero::Game {

void BaseCharacterController::Initialize() {
    onInteractiveItem.Clear();
    onEmotionChange.Clear();
    if (auto* move = _moveController.Get()) move->Initialize();
    if (auto* animator = _animatorController.Get()) animator->Initialize();
    Restart(false);
}

void BaseCharacterController::Restart(bool full) {
    isActive_ = false;
    _currentInteractiveItem.Reset();
    // A light restart leaves the two controllers alone; Initialize has just initialised them when
    // it asks for one.
    if (full) {
        if (auto* move = _moveController.Get()) move->Restart(true);
        if (auto* animator = _animatorController.Get()) animator->Restart(true);
    }
    SetEmotions(ECharacterEmotion::NONE);
}

void BaseCharacterController::SetActive(bool value) {
    engine::GameObject* object = _gameObject ? _gameObject.Get() : &GetGameObject();
    object->SetActive(value);
    if (auto* move = _moveController.Get()) move->SetActive(value);
    if (auto* animator = _animatorController.Get()) animator->SetActive(value);
    isActive_ = value;
}

bool BaseCharacterController::SetInteractiveItemDoing(BaseInteractiveItem* item, bool state) {
    const engine::Handle<BaseInteractiveItem> requested(item);
    // While an item is in progress, any new start is refused, even of the same item, and only that
    // item can end it.
    if (IsInteractiveItemDoing() && (state || !(requested == _currentInteractiveItem))) return false;
    if (state)
        _currentInteractiveItem = requested;
    else
        _currentInteractiveItem.Reset();
    onInteractiveItem.Raise(this, item, state);
    return true;
}

void BaseCharacterController::SetEmotions(ECharacterEmotion emotion) {
    emotion_ = emotion;
    onEmotionChange.Raise(this, emotion);
}

}  // namespace Corvane::Pilfero::Game
