#pragma once
// A take-this-valuable step: an arrow stands over the valuable while the step is active; the step
// completes when the burglar takes it (even before the step's turn).

#include "game/items/WorthInteractiveItem.hpp"
#include "project/game/tutorial/BaseLevelTutorItem.hpp"
#include "project/game/tutorial/LevelTutorArrowItem.hpp"

namespace Corvane::Pilfero::Game {

class LevelTutorWorthItem : public BaseLevelTutorItem {
  public:
    engine::Handle<WorthInteractiveItem> _worthInteractiveItem;
    engine::Handle<Project::Game::LevelTutorArrowItem> _arrowItem;

    static constexpr auto Fields() {
        using engine::Field;
        using W = LevelTutorWorthItem;
        return std::tuple_cat(BaseLevelTutorItem::Fields(),
                              std::make_tuple(Field("_worthInteractiveItem", &W::_worthInteractiveItem),
                                              Field("_arrowItem", &W::_arrowItem)));
    }

    bool CanActivate() const override { return _worthInteractiveItem && !isComplete_; }
    void Initialize() override;
    /// The step stands where its valuable stands; with `full` the arrow restarts.
    void Restart(bool full) override;
    void SetActive(bool value) override;

  protected:
    virtual void OnItemInvoke(BaseInteractiveItem* interactiveItem, bool full);
};

}  // namespace Corvane::Pilfero::Game
