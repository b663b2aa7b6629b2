/*
 * Keeps at most one current marker per character, shown while that character has an interactive
 * item. Level and stage events lead to the player's item event, which adds or removes entries in a
 * map keyed by character. The markers come from a pool and go back to it when their fade ends or
 * when the stage's activity changes.
 */
#include "game/ui/UIInteractiveItemsScreen.hpp"

#include "game/player/PlayerCharacterController.hpp"
#include "project/game/LevelsController.hpp"

namespace Corvane::Pilfero::Game::UI {

using Project::Game::LevelItem;
using Project::Game::LevelStageItem;

void UIInteractiveItemsScreen::Initialize(PlayerCharacterController& playerCharacterController) {
    _playerCharacterController = &playerCharacterController;
}

void UIInteractiveItemsScreen::Initialize(Project::Game::LevelsController& levelsController) {
    levelsController.onLevelItemSet.Resubscribe<&UIInteractiveItemsScreen::OnLevelItemSet>(this);
}

void UIInteractiveItemsScreen::OnLevelItemSet(int, LevelItem* levelItem) {
    if (levelItem == nullptr) return;
    levelItem->onLevelStageSet.Resubscribe<&UIInteractiveItemsScreen::OnLevelStageItemSet>(this);
}

void UIInteractiveItemsScreen::OnLevelStageItemSet(LevelStageItem* stage) {
    if (stage == nullptr) return;
    stage->onActive.Resubscribe<&UIInteractiveItemsScreen::OnLevelStageItemActive>(this);
    // The burglar's events are emptied with each new level, so he is subscribed again here.
    if (auto* player = _playerCharacterController.Get()) {
        player->onInteractiveItem.Resubscribe<&UIInteractiveItemsScreen::OnCharacterInteractiveItem>(this);
    }
}

void UIInteractiveItemsScreen::OnLevelStageItemActive(LevelStageItem*, bool value) {
    // Cleared in both directions, so a stage starts without markers from the one before.
    ClearItems();
    if (value)
        DoShow(nullptr);
    else
        DoHide(nullptr);
}

// A marker that is fading out has already left the map and is not found here.
UIWorthInteractiveItem* UIInteractiveItemsScreen::MarkerOf(const BaseCharacterController& character) const {
    const auto it = _currentItems.find(&character);
    return it != _currentItems.end() ? it->second.Get() : nullptr;
}

// Removal comes first, then creation. For one character, (item, true) creates a marker, a second
// (other, true) changes nothing and the first item stays, and (other, false) removes the marker
// whichever item it names.
void UIInteractiveItemsScreen::OnCharacterInteractiveItem(BaseCharacterController* character,
                                                          BaseInteractiveItem* item, bool state) {
    if (character == nullptr) return;
    auto it = _currentItems.find(character);
    if ((item == nullptr || !state) && it != _currentItems.end()) {
        engine::Handle<UIWorthInteractiveItem> marker = it->second;
        // Erased before the fade ends, so a new item for the same character can get its own marker
        // meanwhile. The handle is copied first because erasing invalidates `it`.
        _currentItems.erase(it);
        if (auto* m = marker.Get())
            m->DoHide([this, marker] {
                // The handle is resolved again because the marker may be gone by the time the fade
                // ends.
                if (auto* done = marker.Get()) {
                    done->SetInteractiveItem(nullptr);
                    DisableItem(done);
                }
            });
        it = _currentItems.end();
    }
    if (item == nullptr || !state || it != _currentItems.end()) return;
    UIWorthInteractiveItem* marker = CreateItem();
    if (marker == nullptr) return;
    _currentItems.emplace(character, marker);
    marker->GetGameObject().SetActive(true);
    marker->SetInteractiveItem(item);
    marker->DoShow(nullptr);
}

// Creates the pool on first need, under `_rootItems` or, without one, under this screen.
void UIInteractiveItemsScreen::CheckPoolManager() {
    if (_timerItemsPoolManager) return;
    engine::Transform* root = _rootItems ? &_rootItems->GetTransform() : &GetTransform();
    _timerItemsPoolManager = std::make_unique<Pool>(_baseWorthItem.Get(), root);
}

UIWorthInteractiveItem* UIInteractiveItemsScreen::CreateItem() {
    CheckPoolManager();
    return _timerItemsPoolManager->GetItem(true);
}

void UIInteractiveItemsScreen::DisableItem(UIWorthInteractiveItem* item) {
    if (_timerItemsPoolManager && item != nullptr) _timerItemsPoolManager->EnqueueItem(item, true, false);
}

void UIInteractiveItemsScreen::ClearItems() {
    // No pool means no marker was ever created, so there is nothing to clear.
    if (!_timerItemsPoolManager) return;
    // Items are detached while the map still lists the markers; after the clear they could not be
    // reached through it.
    for (auto& [character, handle] : _currentItems)
        if (auto* marker = handle.Get()) marker->SetInteractiveItem(nullptr);
    _currentItems.clear();
    _timerItemsPoolManager->ClearUsedItems(true, false);
}

}  // namespace Corvane::Pilfero::Game::UI
