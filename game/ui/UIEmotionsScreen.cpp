/*
 * Emotion events from the player and from the current stage's enemies arrive at one handler, which
 * keeps at most one icon per character in a map. The subscriptions form a chain: the levels
 * controller announces a level item, the item announces a stage, and the stage gives access to the
 * enemies. Icons are taken from and returned to the container that matches the character's kind.
 * Activating or deactivating a stage empties the map before the layer fades.
 */
#include "game/ui/UIEmotionsScreen.hpp"

#include "game/enemies/LevelEnemiesController.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "project/game/LevelsController.hpp"

namespace Corvane::Pilfero::Game::UI {

using Project::Game::LevelItem;
using Project::Game::LevelStageItem;

// The player has to be stored before a stage is set, because OnLevelStageItemSet subscribes to its
// emotions only if this handle resolves at that moment.
void UIEmotionsScreen::Initialize(PlayerCharacterController& playerCharacterController) {
    _playerCharacterController = &playerCharacterController;
}

void UIEmotionsScreen::Initialize(Project::Game::LevelsController& levelsController) {
    levelsController.onLevelItemSet.Resubscribe<&UIEmotionsScreen::OnLevelItemSet>(this);
}

void UIEmotionsScreen::OnLevelItemSet(int, LevelItem* levelItem) {
    if (levelItem == nullptr) return;
    levelItem->onLevelStageSet.Resubscribe<&UIEmotionsScreen::OnLevelStageItemSet>(this);
}

void UIEmotionsScreen::OnLevelStageItemSet(LevelStageItem* stage) {
    if (stage == nullptr) return;
    stage->onActive.Resubscribe<&UIEmotionsScreen::OnLevelStageItemActive>(this);
    _currentEnemiesController = stage->GetEnemiesController();
    if (auto* enemies = _currentEnemiesController.Get()) {
        enemies->onCharacterEmotion.Resubscribe<&UIEmotionsScreen::OnCharacterEmotionChange>(this);
    }
    if (auto* player = _playerCharacterController.Get()) {
        player->onEmotionChange.Resubscribe<&UIEmotionsScreen::OnCharacterEmotionChange>(this);
    }
}

void UIEmotionsScreen::OnLevelStageItemActive(LevelStageItem*, bool value) {
    ClearItems();
    if (value)
        DoShow(nullptr);
    else
        DoHide(nullptr);
}

UIEmotionsContainer* UIEmotionsScreen::ContainerOf(ECharacterType characterType) const {
    for (const auto& entry : _emotionContainers)
        if (entry.characterType == characterType) return entry.container.Get();
    return nullptr;
}

UIEmotionItem* UIEmotionsScreen::CreateItem(ECharacterType characterType, ECharacterEmotion emotion) {
    UIEmotionsContainer* container = ContainerOf(characterType);
    return container != nullptr ? container->CreateEmotionItem(emotion) : nullptr;
}

void UIEmotionsScreen::DisableItem(UIEmotionItem* item, ECharacterType characterType, ECharacterEmotion) {
    if (UIEmotionsContainer* container = ContainerOf(characterType)) container->DisableItem(item);
}

UIEmotionItem* UIEmotionsScreen::ItemOf(const BaseCharacterController& character) const {
    // The raw pointer serves purely as a lookup key; the map code never reads through it, so a
    // stale key is compared but not dereferenced.
    const auto it = _currentItems.find(&character);
    return it != _currentItems.end() ? it->second.Get() : nullptr;
}

void UIEmotionsScreen::OnCharacterEmotionChange(BaseCharacterController* character,
                                                ECharacterEmotion emotion) {
    if (character == nullptr) return;
    const ECharacterType kind = character->CharacterType();
    const auto it = _currentItems.find(character);
    if (emotion == ECharacterEmotion::NONE) {
        if (it == _currentItems.end()) return;
        engine::Handle<UIEmotionItem> item = it->second;
        // The entry goes before the icon has finished hiding, so a new emotion during that time
        // finds no entry and gets an icon of its own.
        _currentItems.erase(it);
        if (auto* icon = item.Get())
            icon->DoHide([this, item, kind, emotion] {
                // The callback runs later, so it holds a handle and checks it again, and uses the
                // kind copied earlier instead of asking the character.
                if (auto* i = item.Get()) {
                    i->SetFollowTransform(nullptr);
                    DisableItem(i, kind, emotion);
                }
            });
        return;
    }
    // An icon stays until the emotion passes through NONE, whatever the new emotion.
    if (it != _currentItems.end()) return;
    UIEmotionItem* icon = CreateItem(kind, emotion);
    // Without a container for this kind nothing is recorded, so the next emotion event tries
    // again.
    if (icon == nullptr) return;
    _currentItems.emplace(character, icon);
    icon->SetFollowTransform(character->GetViewPoint());
    icon->GetGameObject().SetActive(true);
    icon->DoShow(nullptr);
}

void UIEmotionsScreen::ClearItems() {
    // Icons are detached from their characters while the map still lists them; after the clear
    // this class has no other way to find them.
    for (auto& [character, handle] : _currentItems)
        if (auto* icon = handle.Get()) icon->SetFollowTransform(nullptr);
    _currentItems.clear();
    for (const auto& entry : _emotionContainers)
        if (auto* container = entry.container.Get()) container->ClearItems();
}

}  // namespace Corvane::Pilfero::Game::UI
