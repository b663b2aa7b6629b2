/*
 * Hands out pooled emotion icons and takes them back. Asking for an icon builds that emotion's
 * pools on first use, picks one at random and records the icon together with the pool it came
 * from. That record is what lets DisableItem and ClearItems return each icon to the right pool
 * without knowing its emotion.
 */
#include "game/ui/UIEmotionsContainer.hpp"

#include "engine/core/World.hpp"

#include <algorithm>
#include <random>

namespace Corvane::Pilfero::Game::UI {

const UIEmotionsContainer::EmotionsItems* UIEmotionsContainer::Templates(
    ECharacterEmotion characterEmotion) const {
    // The first entry for an emotion wins; later duplicates are never reached.
    for (const auto& entry : _baseEmotionItems)
        if (entry.emotion == characterEmotion) return &entry.items;
    return nullptr;
}

std::size_t UIEmotionsContainer::PoolCount(ECharacterEmotion characterEmotion) const {
    const auto it = _itemsPoolManagers.find(characterEmotion);
    return it != _itemsPoolManagers.end() ? it->second.Count() : 0;
}

void UIEmotionsContainer::CheckPoolManager(ECharacterEmotion characterEmotion) {
    if (_itemsPoolManagers.count(characterEmotion) != 0) return;
    const EmotionsItems* templates = Templates(characterEmotion);
    // Nothing is stored for an emotion without templates, so PoolCount stays 0 and the next
    // request checks again.
    if (templates == nullptr || templates->Count() == 0) return;
    EmotionsPools pools;
    engine::Transform* root = _rootItems ? &_rootItems->GetTransform() : &GetTransform();
    for (std::size_t i = 0; i < templates->Count(); ++i)
        pools.Add(std::make_unique<Pool>((*templates)[i].Get(), root));
    // Moving the pools into the map leaves each Pool at its address, because they are held by
    // unique_ptr; the raw pool pointers in _currentItems rely on that.
    _itemsPoolManagers.emplace(characterEmotion, std::move(pools));
}

UIEmotionsContainer::Pool* UIEmotionsContainer::GetPoolManager(ECharacterEmotion characterEmotion) {
    CheckPoolManager(characterEmotion);
    const auto it = _itemsPoolManagers.find(characterEmotion);
    if (it == _itemsPoolManagers.end() || it->second.Count() == 0) return nullptr;
    // The bounds are inclusive, so three pools give 0 to 2; the empty check above keeps Count() -
    // 1 from wrapping around.
    std::uniform_int_distribution<std::size_t> pick(0, it->second.Count() - 1);
    return &it->second[pick(GetWorld().Random())];
}

UIEmotionItem* UIEmotionsContainer::CreateEmotionItem(ECharacterEmotion characterEmotion) {
    Pool* pool = GetPoolManager(characterEmotion);
    if (pool == nullptr) return nullptr;
    UIEmotionItem* item = pool->GetItem(true);
    if (item != nullptr) _currentItems.emplace_back(item, pool);
    return item;
}

void UIEmotionsContainer::DisableItem(UIEmotionItem* emotionItem) {
    if (emotionItem == nullptr) return;
    const auto it =
        std::find_if(_currentItems.begin(), _currentItems.end(),
                     [emotionItem](const auto& entry) { return entry.first.Get() == emotionItem; });
    // An icon already returned is no longer in the list, so a second call for it does nothing.
    if (it == _currentItems.end()) return;
    it->second->EnqueueItem(emotionItem, true, false);
    _currentItems.erase(it);
}

void UIEmotionsContainer::ClearItems() {
    // Icons destroyed in the meantime are skipped here and their records dropped with the rest.
    for (auto& [handle, pool] : _currentItems)
        if (auto* item = handle.Get()) pool->EnqueueItem(item, true, false);
    _currentItems.clear();
}

}  // namespace Corvane::Pilfero::Game::UI
