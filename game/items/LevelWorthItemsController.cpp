#include "game/items/LevelWorthItemsController.hpp"

#include "game/SaturatingMoney.hpp"

#include <algorithm>

namespace Corvane::Pilfero::Game {

void LevelWorthItemsController::Initialize() {
    onItemInvoke.Clear();
    onAllItemsInvoke.Clear();
    for (auto& item : _items)
        if (item) item->Initialize();
    taken_.clear();
}

void LevelWorthItemsController::Restart(bool full) {
    for (auto& item : _items)
        if (item) item->Restart(full);
    taken_.clear();
}

void LevelWorthItemsController::SetActive(bool value) {
    for (auto& item : _items)
        if (item) item->SetActive(value);
}

std::int32_t LevelWorthItemsController::GetWorthValues() const {
    std::int32_t sum = 0;
    for (const auto& item : _items)
        if (item) sum = SaturatingAdd(sum, item->GetValue());
    return sum;
}

void LevelWorthItemsController::TakeItem(WorthMoneyInteractiveItem& item) {
    engine::Handle<WorthMoneyInteractiveItem> handle(item);
    if (!item.IsActive() || std::find(taken_.begin(), taken_.end(), handle) != taken_.end()) return;
    taken_.push_back(handle);
    onItemInvoke.Raise(&item, false);
    item.SetActive(false);
    onItemInvoke.Raise(&item, true);
    if (AreAllItemsTaken()) onAllItemsInvoke.Raise();
}

bool LevelWorthItemsController::AreAllItemsTaken() const {
    const auto live =
        std::count_if(_items.begin(), _items.end(), [](const auto& h) { return static_cast<bool>(h); });
    return static_cast<std::ptrdiff_t>(taken_.size()) >= live;
}

}  // namespace Corvane::Pilfero::Game
