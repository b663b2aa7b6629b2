/*
 * Follows the valuables of a stage and turns their separate reports into two stage events. Each
 * item reports through OnItemInvoke, which passes the report on, counts only the first of an
 * item's two, and then compares the count with the number of items that still exist.
 */
#include "game/items/LevelWorthItemsController.hpp"

#include "game/SaturatingMoney.hpp"

#include <algorithm>

namespace Corvane::Pilfero::Game {

void LevelWorthItemsController::Initialize() {
    // Drops earlier listeners, so subscribe to onItemInvoke after this call. Listeners of
    // onAllItemsInvoke are kept.
    onItemInvoke.Clear();
    for (auto& item : _items) {
        if (!item) continue;
        item->Initialize();
        item->onInvoke.Add<&LevelWorthItemsController::OnItemInvoke>(this);
    }
    _collectItems = 0;
}

void LevelWorthItemsController::Restart(bool full) {
    if (full)
        for (auto& item : _items)
            if (item) item->Restart(true);
    _collectItems = 0;
}

void LevelWorthItemsController::SetActive(bool value) {
    for (auto& item : _items)
        if (item) item->SetActive(value);
    if (value) CheckAllItemsInvoke();
}

std::int32_t LevelWorthItemsController::GetWorthValues() const {
    std::int32_t sum = 0;
    for (const auto& item : _items)
        if (item) sum = SaturatingAdd(sum, item->GetValue());
    return sum;
}

void LevelWorthItemsController::OnItemInvoke(BaseInteractiveItem* item, bool full) {
    auto* worth = dynamic_cast<WorthInteractiveItem*>(item);
    if (worth == nullptr) return;
    // Raised before the count moves: a listener reading CollectedCount() during the first
    // valuable's first report still gets 0.
    onItemInvoke.Raise(worth, full);
    // The full report is the same item's second one; counting it too would count the item twice.
    if (full) return;
    ++_collectItems;
    CheckAllItemsInvoke();
}

bool LevelWorthItemsController::AreAllItemsTaken() const {
    // Valuables gone from the house (none in shipped content) cannot be taken, so they do not count.
    const auto live =
        std::count_if(_items.begin(), _items.end(), [](const auto& h) { return static_cast<bool>(h); });
    return _collectItems >= static_cast<std::int32_t>(live);
}

void LevelWorthItemsController::TakeItem(WorthInteractiveItem& item) {
    const engine::Handle<WorthInteractiveItem> handle(item);
    if (std::find(_items.begin(), _items.end(), handle) == _items.end()) return;
    item.Take();
}

void LevelWorthItemsController::CheckAllItemsInvoke() {
    if (AreAllItemsTaken()) onAllItemsInvoke.Raise();
}

}  // namespace Corvane::Pilfero::Game
