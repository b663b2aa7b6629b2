/*
 * Walks the tutorial's steps by scanning the list from its start at every activation, with
 * isActive_ gating both the scan and the handling of completions. Initialize connects each step's
 * completion to that scan, so it has to run before SetActive(true) starts the chain. Null handles
 * are skipped throughout.
 */
#include "project/game/LevelTutorialController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"

namespace Corvane::Pilfero::Game {

void LevelTutorialController::Initialize() {
    for (auto& handle : _items)
        if (auto* item = handle.Get()) {
            item->Initialize();
            item->onComplete.Resubscribe<&LevelTutorialController::OnTutorItemComplete>(this);
        }
    isActive_ = false;
}

void LevelTutorialController::Restart(bool full) {
    isActive_ = false;
    if (!full) return;
    for (auto& handle : _items)
        if (auto* item = handle.Get()) item->Restart(true);
}

void LevelTutorialController::SetActive(bool value) {
    // Set first, because ActivateNextTutorItem returns at once while the flag is false.
    isActive_ = value;
    if (value) {
        ActivateNextTutorItem();
        return;
    }
    for (auto& handle : _items)
        if (auto* item = handle.Get()) item->SetActive(false);
}

BaseLevelTutorItem* LevelTutorialController::ActiveItem() const {
    for (const auto& handle : _items)
        if (auto* item = handle.Get(); item != nullptr && item->IsActive()) return item;
    return nullptr;
}

void LevelTutorialController::ActivateNextTutorItem() {
    if (!isActive_) return;
    // With step 0 complete and step 1 unable to activate, step 2 starts; the next scan tries step
    // 1 again.
    for (auto& handle : _items) {
        BaseLevelTutorItem* item = handle.Get();
        if (item == nullptr || !item->CanActivate() || item->IsComplete()) continue;
        engine::log::Info("LevelTutorialController", "ActivateNextTutorItem", "{}",
                          item->GetGameObject().Name());
        item->SetActive(true);
        onItemActive.Raise(item);
        return;
    }
}

void LevelTutorialController::OnTutorItemComplete(BaseLevelTutorItem* item) {
    if (!isActive_) return;
    // A listener that turns the tutorial off here also stops the advance, since the flag is
    // checked again.
    onItemComplete.Raise(item);
    ActivateNextTutorItem();
}

}  // namespace Corvane::Pilfero::Game
