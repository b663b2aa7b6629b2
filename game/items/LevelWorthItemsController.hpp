#pragma once
// The valuables of a stage: reports each one taken and all of them taken.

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
    /// A valuable was taken (`full` false), then finished its take animation (`full` true).
    engine::Event<WorthInteractiveItem*, bool> onItemInvoke;
    /// Every valuable of the stage has been taken (also raised on activation when there are none).
    engine::Event<> onAllItemsInvoke;

    engine::Handle<engine::Transform> _transform;
    std::vector<engine::Handle<WorthInteractiveItem>> _items;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("_transform", &LevelWorthItemsController::_transform),
                               Field("_items", &LevelWorthItemsController::_items));
    }

    /// Empties onItemInvoke; initialises every valuable and listens to it; nothing taken.
    void Initialize() override;
    /// With `full` every valuable restarts; nothing taken.
    void Restart(bool full) override;
    /// Every valuable; activating also checks whether all are taken.
    void SetActive(bool value) override;

    /// The summed worth of the valuables: the most money the stage can yield.
    std::int32_t GetWorthValues() const;
    /// Valuables taken in this run.
    std::int32_t CollectedCount() const { return _collectItems; }
    /// True when nothing is left to take: every valuable is taken, or the stage has none.
    bool AreAllItemsTaken() const;
    /// Takes `item` at once, as though the burglar had stood at it for its time (test scripts and
    /// developer tools). An item that is not active, or not this stage's, is left alone.
    void TakeItem(WorthInteractiveItem& item);

  private:
    void OnItemInvoke(BaseInteractiveItem* item, bool full);
    void CheckAllItemsInvoke();

    std::int32_t _collectItems = 0;
};

}  // namespace Corvane::Pilfero::Game
