#pragma once
// A place-this-trap step: the resident stays put while the zone waits for the burglar; once he walks
// in, the step waits for the trap (arrow and highlight at the spot, onWaitAction: the burglar stops
// and the traps screen shows the hand). A trap dropped close enough to the spot releases the
// resident; the step completes when that trap goes off.

#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "game/enemies/EnemyCharacterController.hpp"
#include "game/items/BaseInteractiveZone.hpp"
#include "project/configs/EInteractiveItemId.hpp"
#include "project/game/tutorial/BaseLevelTutorItem.hpp"
#include "project/game/tutorial/LevelTutorArrowItem.hpp"

#include <glm/vec3.hpp>

namespace Corvane::Pilfero::Game {
class BaseInteractiveItem;
class BaseTrapInteractiveItem;
}  // namespace Corvane::Pilfero::Game

namespace Corvane::Project::Game {

class LevelTutorTrapItem : public Pilfero::Game::BaseLevelTutorItem {
  public:
    static constexpr float kDefaultDestinationRadius = 0.5f;

    /// The burglar reached the step's zone; the game now waits for the trap.
    engine::Event<> onWaitAction;

    Pilfero::Game::EInteractiveItemId _trapId = Pilfero::Game::EInteractiveItemId::NONE;
    /// The zone the burglar walks into to start the wait.
    engine::Handle<Pilfero::Game::BaseInteractiveZone> _interactiveZone;
    /// The resident the trap is meant for.
    engine::Handle<Pilfero::Game::EnemyCharacterController> _enemyCharacterController;
    engine::Handle<LevelTutorArrowItem> _arrowItem;
    /// The highlight at the spot.
    engine::Handle<engine::GameObject> _effectObject;
    /// The spot where the trap must be put.
    engine::Handle<engine::Transform> _destinationPoint;
    /// [world units] how close to the spot the trap must be put.
    float _destinationRadius = kDefaultDestinationRadius;

    static constexpr auto Fields() {
        using engine::Field;
        using T = LevelTutorTrapItem;
        return std::tuple_cat(
            BaseLevelTutorItem::Fields(),
            std::make_tuple(Field("_trapId", &T::_trapId), Field("_interactiveZone", &T::_interactiveZone),
                            Field("_enemyCharacterController", &T::_enemyCharacterController),
                            Field("_arrowItem", &T::_arrowItem), Field("_effectObject", &T::_effectObject),
                            Field("_destinationPoint", &T::_destinationPoint),
                            Field("_destinationRadius", &T::_destinationRadius)));
    }

    bool CanActivate() const override;
    void Initialize() override;
    void Restart(bool full) override;
    void SetActive(bool value) override;

    /// `position` is within the destination radius of the spot.
    bool CheckPlace(const glm::vec3& position) const;
    /// The trap was placed on the spot: the resident is released and the step follows the trap.
    virtual void SetTrapItem(Pilfero::Game::BaseTrapInteractiveItem* trapItem);
    /// Completes the step without a trap, releasing the resident.
    virtual void SkipTutorItem();

    Pilfero::Game::EInteractiveItemId GetTrapId() const { return _trapId; }
    engine::Transform* GetDestinationPoint() const { return _destinationPoint.Get(); }
    Pilfero::Game::EnemyCharacterController* GetEnemy() const { return _enemyCharacterController.Get(); }
    bool IsWaiting() const { return isWaiting_; }

  protected:
    virtual void OnItemInvoke(Pilfero::Game::BaseInteractiveItem* interactiveItem, bool full);

  private:
    void OnDetectPlayer(engine::Component* component, bool state);
    void StartWaiting();
    void SetMarkers(bool value);
    void SetEnemyIdle(bool value);

    bool isWaiting_ = false;
    engine::Handle<Pilfero::Game::BaseInteractiveItem> _trapItem;
};

}  // namespace Corvane::Project::Game
