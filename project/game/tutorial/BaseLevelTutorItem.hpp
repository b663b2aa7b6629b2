#pragma once
// One step of a stage tutorial: inactive, then active while it is the step to do, then complete
// (which also deactivates it). The kinds of step say when they can be activated and what
// completes them.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Transform.hpp"
#include "project/game/ILevelItemComponent.hpp"
#include "project/game/tutorial/ELevelTutorItemType.hpp"

namespace Corvane::Pilfero::Game {

class BaseLevelTutorItem : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    using ELevelTutorItemType = Project::Game::ELevelTutorItemType;

    /// The step is complete.
    engine::Event<BaseLevelTutorItem*> onComplete;

    engine::Handle<engine::Transform> _transform;
    ELevelTutorItemType _itemType = ELevelTutorItemType::NONE;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("_transform", &BaseLevelTutorItem::_transform),
                               Field("_itemType", &BaseLevelTutorItem::_itemType));
    }

    /// The step may become the active one.
    virtual bool CanActivate() const { return !isComplete_; }
    virtual ELevelTutorItemType GetItemType() const { return _itemType; }
    /// Empties onComplete, then Restart(false).
    void Initialize() override;
    void Restart(bool full) override;
    void SetActive(bool value) override { isActive_ = value; }

    bool IsActive() const { return isActive_; }
    bool IsComplete() const { return isComplete_; }

  protected:
    /// Complete, inactive, then onComplete(this).
    virtual void OnCompleteInvoke();

    bool isActive_ = false;
    bool isComplete_ = false;
};

}  // namespace Corvane::Pilfero::Game
