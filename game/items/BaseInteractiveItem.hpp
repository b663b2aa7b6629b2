#pragma once
// Interactive items of a stage (valuables, traps): objects with a trigger volume that act on a
// character who stays inside it for the item's invoke time. While a character is served the item
// reports the wait's progress (onInvokeDelay); when the wait ends the effect lands on the character
// and the item reports itself invoked (onInvoke): `full` false once the effect has landed, `full`
// true once the item is finished and hidden.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "project/configs/EInteractiveItemId.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <functional>

namespace Corvane::Pilfero::Game {

class BaseCharacterController;

class BaseInteractiveItem : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    /// Progress of the running wait: (elapsed, delay) in seconds.
    engine::Event<float, float> onInvokeDelay;
    /// The item went off: `full` false = the effect has landed, true = finished and hidden.
    engine::Event<BaseInteractiveItem*, bool> onInvoke;

    EInteractiveItemId _itemId = EInteractiveItemId::NONE;
    engine::Handle<engine::GameObject> _gameObject;  ///< hidden by SetVisible(false) (own object when unset)
    engine::Handle<engine::Transform> _transform;
    engine::Handle<engine::Rigidbody> _rigidbody;
    engine::Handle<engine::Collider> _collider;    ///< its trigger volume
    engine::Handle<engine::Transform> _viewPoint;  ///< where its marker is drawn
    float _timeToInvoke = 0.0f;                    ///< [s] how long a character must stay inside

    static constexpr auto Fields() {
        using engine::Field;
        using I = BaseInteractiveItem;
        return std::make_tuple(Field("_itemId", &I::_itemId), Field("_gameObject", &I::_gameObject),
                               Field("_transform", &I::_transform), Field("_rigidbody", &I::_rigidbody),
                               Field("_collider", &I::_collider), Field("_viewPoint", &I::_viewPoint),
                               Field("_timeToInvoke", &I::_timeToInvoke));
    }

    /// Empties both events, then Restart(false).
    void Initialize() override;
    /// Inactive and visible, with no wait running.
    void Restart(bool full) override;
    /// Contacts count only while active.
    void SetActive(bool value) override { isActive_ = value; }
    /// The item's object on or off (off also ends its running wait).
    virtual void SetVisible(bool value);

    EInteractiveItemId GetItemId() const { return _itemId; }
    float GetTimeToInvoke() const { return _timeToInvoke; }
    /// `_transform`, or the item's own transform when unset.
    engine::Transform& GetItemTransform() const;
    engine::Transform* GetViewPoint() const { return _viewPoint.Get(); }
    bool IsActive() const { return isActive_; }

  protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    virtual void CheckEnterInteractiveItem(engine::Collider& collider) = 0;
    virtual void CheckExitInteractiveItem(engine::Collider& collider) = 0;

    /// Starts the wait on the item itself and returns its handle. A delay of 0 or less calls
    /// `callback` before returning, without any progress report.
    virtual engine::RoutineHandle WaitForInvoke(float delay, std::function<void()> callback);
    virtual engine::Routine WaitForInvokeRoutine(float delay, std::function<void()> callback);
    /// Stops the held wait, if any, and forgets it.
    virtual void StopWaitRoutine();
    /// The effect lands on `character`.
    virtual void ItemInvoke(BaseCharacterController& character);
    /// Inactive; hidden too when `full`; then onInvoke(this, full).
    virtual void OnInvoke(bool full);

    bool isActive_ = false;
    engine::RoutineHandle _waitForInvokeRoutine;
};

}  // namespace Corvane::Pilfero::Game
