/*
 * Counts taps on a button and activates the cheats manager; visibility is left to OnCheatsActive,
 * which follows the manager's onActive event.
 */
#include "tools/cheats/UICheatActivator.hpp"

#include "engine/core/GameObject.hpp"
#include "tools/cheats/CheatsManager.hpp"

namespace Corvane::Tools {

void UICheatActivator::OnCreate() {
    if (auto* button = _button.Get()) {
        button->onClick.Resubscribe<&UICheatActivator::OnClick>(this);
    }
}

void UICheatActivator::OnStart() {
    CheatsManager* manager = CheatsManager::Instance();
    manager->onActive.Resubscribe<&UICheatActivator::OnCheatsActive>(this);
    subscribed_ = true;
    // Applies the state the manager already has, without waiting for an event.
    OnCheatsActive(manager->IsActive());
}

void UICheatActivator::OnDestroy() {
    // Stays false if the object is destroyed before OnStart ran.
    if (subscribed_ && CheatsManager::HasInstance())
        CheatsManager::Instance()->onActive.Remove<&UICheatActivator::OnCheatsActive>(this);
    if (auto* button = _button.Get()) button->onClick.Remove<&UICheatActivator::OnClick>(this);
}

// The window opens at the first tap and is not stretched by the later ones.
void UICheatActivator::OnClick() {
    const double now = clock_();
    // The initial minus infinity makes the first tap open a window. With a 2 s delay and a start
    // at 10, a tap at 12 still counts; one at 12.5 restarts at 1.
    if (now > _clickTime + _clickDelay) {
        _clickCount = 0;
        _clickTime = now;
    }
    ++_clickCount;
    // Equality activates once per window; further taps in it do nothing.
    if (_clickCount == _activationCount) CheatsManager::Instance()->SetActive(true);
}

void UICheatActivator::OnCheatsActive(bool isActive) {
    GetGameObject().SetActive(!isActive);
}

}  // namespace Corvane::Tools
