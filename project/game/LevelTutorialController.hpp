#pragma once
// A stage's tutorial: an ordered list of steps, one active at a time. While it runs, the first step
// that can be activated and is not complete is the active one; each completion raises
// onItemComplete and moves on. Steps completed early (a valuable already taken) are passed over.
// When no step is left the tutorial stays on with nothing to show.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Transform.hpp"
#include "project/game/ILevelItemComponent.hpp"
#include "project/game/tutorial/BaseLevelTutorItem.hpp"

#include <vector>

namespace Corvane::Pilfero::Game {

class LevelTutorialController : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    /// A step was activated.
    engine::Event<BaseLevelTutorItem*> onItemActive;
    /// The running tutorial was told that a step is complete.
    engine::Event<BaseLevelTutorItem*> onItemComplete;

    engine::Handle<engine::Transform> _transform;
    /// The steps in order.
    std::vector<engine::Handle<BaseLevelTutorItem>> _items;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("_transform", &LevelTutorialController::_transform),
                               Field("_items", &LevelTutorialController::_items));
    }

    void Initialize() override;
    void Restart(bool full) override;
    void SetActive(bool value) override;
    bool IsActive() const { return isActive_; }
    /// The active step, or nullptr.
    BaseLevelTutorItem* ActiveItem() const;

  private:
    void ActivateNextTutorItem();
    void OnTutorItemComplete(BaseLevelTutorItem* item);

    bool isActive_ = false;
};

}  // namespace Corvane::Pilfero::Game
