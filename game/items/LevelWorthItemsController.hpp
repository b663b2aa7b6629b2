#pragma once
// The valuables of a stage: each taken, and all taken.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "game/items/WorthMoneyInteractiveItem.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <cstdint>
#include <vector>

namespace Corvane::Pilfero::Game {

class LevelWorthItemsController : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    /// An item was taken (`full` false), then its take animation ended (`full` true).
    engine::Event<BaseInteractiveItem*, bool> onItemInvoke;
    engine::Event<> onAllItemsInvoke;
    std::vector<engine::Handle<WorthMoneyInteractiveItem>> _items;
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_items", &LevelWorthItemsController::_items));
    }

    void Initialize() override;
    void Restart(bool full) override;
    void SetActive(bool value) override;
    /// The summed worth of the stage's valuables.
    std::int32_t GetWorthValues() const;
    /// The burglar takes `item`: both reports, then "all taken" after the last one.
    void TakeItem(WorthMoneyInteractiveItem& item);
    /// True when nothing is left to take: every valuable is taken, or the stage has none.
    bool AreAllItemsTaken() const;

  private:
    std::vector<engine::Handle<WorthMoneyInteractiveItem>> taken_;
};

}  // namespace Corvane::Pilfero::Game
