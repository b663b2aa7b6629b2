/*
 * Runs the common life of an item: contacts reach the enter and exit checks only while it is
 * active, a timed wait reports progress and then runs a callback, and OnInvoke ends the item's
 * turn. Whoever starts a wait must keep its handle in _waitForInvokeRoutine, because
 * StopWaitRoutine cancels only that one.
 */
#include "game/items/BaseInteractiveItem.hpp"

#include "engine/core/World.hpp"
#include "game/characters/BaseCharacterController.hpp"

namespace Corvane::Pilfero::Game {

void BaseInteractiveItem::Initialize() {
    onInvokeDelay.Clear();
    onInvoke.Clear();
    Restart(false);
}

void BaseInteractiveItem::Restart(bool) {
    isActive_ = false;
    SetVisible(true);
    StopWaitRoutine();
}

void BaseInteractiveItem::SetVisible(bool value) {
    engine::GameObject* object = _gameObject ? _gameObject.Get() : &GetGameObject();
    object->SetActive(value);
}

engine::Transform& BaseInteractiveItem::GetItemTransform() const {
    return _transform ? *_transform : GetTransform();
}

void BaseInteractiveItem::OnTriggerEnter(engine::Collider& other) {
    if (isActive_) CheckEnterInteractiveItem(other);
}

void BaseInteractiveItem::OnTriggerExit(engine::Collider& other) {
    if (isActive_) CheckExitInteractiveItem(other);
}

engine::RoutineHandle BaseInteractiveItem::WaitForInvoke(float delay, std::function<void()> callback) {
    return StartRoutine(WaitForInvokeRoutine(delay, std::move(callback)));
}

engine::Routine BaseInteractiveItem::WaitForInvokeRoutine(float delay, std::function<void()> callback) {
    // A delay of zero or less raises no progress and runs the callback without waiting a frame.
    if (delay > 0.0f) {
        float elapsed = 0.0f;
        onInvokeDelay.Raise(elapsed, delay);
        // Progress is not clamped: a delay of 0.5 with frames of 0.2 raises 0, 0.2, 0.4 and 0.6,
        // and then the callback runs.
        while (elapsed < delay) {
            co_await engine::WaitNextFrame{};
            elapsed += GetWorld().GetTime().deltaTime;
            onInvokeDelay.Raise(elapsed, delay);
        }
    }
    if (callback) callback();
}

void BaseInteractiveItem::StopWaitRoutine() {
    if (_waitForInvokeRoutine) StopRoutine(_waitForInvokeRoutine);
    _waitForInvokeRoutine = {};
}

void BaseInteractiveItem::ItemInvoke(BaseCharacterController& character) {
    character.InvokeInteractiveItem(this);
}

void BaseInteractiveItem::OnInvoke(bool full) {
    // The item is switched off before onInvoke is raised, so handlers already find it inactive.
    SetActive(false);
    if (full) SetVisible(false);
    onInvoke.Raise(this, full);
}

}  // namespace Corvane::Pilfero::Game
