/*
 * Level items whose trigger callbacks end in an event, a door movement or a switch-off. In the
 * base volume, Initialize drops the listeners and leaves the item inactive; an owner then
 * subscribes to onDetectPlayer and calls SetActive(true), after which entering and leaving reach
 * the event through the two Check hooks. The exit adds a highlight that is switched on separately
 * from its activity. The door and the stage limit have no active flag.
 */
#pragma once
// The stage's way in and way out: trigger volumes that report the burglar entering and leaving
// them, the entrance door that swings away from him, and stage-limit volumes that switch off
// whatever is flung into them.

#include "engine/animation/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "project/game/ILevelItemComponent.hpp"
#include "project/game/tutorial/LevelTutorArrowItem.hpp"

namespace Corvane::Pilfero::Game {

class PlayerCharacterController;

class BaseLevelEnterExitItem : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    // The player passed on is never null, since the hooks take a reference; the flag is true on
    // entering and false on leaving.
    engine::Event<PlayerCharacterController*, bool> onDetectPlayer;
    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::Rigidbody> _rigidbody;
    engine::Handle<engine::Collider> _collider;
    static constexpr auto Fields() {
        using engine::Field;
        using I = BaseLevelEnterExitItem;
        return std::make_tuple(Field("_gameObject", &I::_gameObject), Field("_rigidbody", &I::_rigidbody),
                               Field("_collider", &I::_collider));
    }

    void Initialize() override {
        // Listeners are dropped here but kept by Restart, so subscribe after Initialize; the
        // subscription then lasts across restarts.
        onDetectPlayer.Clear();
        Restart(false);
    }
    void Restart(bool) override { isActive_ = false; }
    // Sets the flag only. An entry made while it was false is not replayed, so activating raises
    // nothing by itself.
    void SetActive(bool value) override { isActive_ = value; }
    bool IsActive() const { return isActive_; }

  protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    virtual void CheckTriggerEnter(PlayerCharacterController& player) { onDetectPlayer.Raise(&player, true); }
    virtual void CheckTriggerExit(PlayerCharacterController& player) { onDetectPlayer.Raise(&player, false); }
    virtual PlayerCharacterController* GetPlayerCharacterController(engine::Collider& collider) const;

    bool isActive_ = false;
};

class LevelEnterItem : public BaseLevelEnterExitItem {};

using Project::Game::LevelTutorArrowItem;

class LevelExitItem : public BaseLevelEnterExitItem {
  public:
    engine::Handle<LevelTutorArrowItem> _arrowItem;
    engine::Handle<engine::GameObject> _effectsObject;
    // Hides the base function of the same name, so the base list is joined in; without that the
    // three inherited handles would be missing.
    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseLevelEnterExitItem::Fields(),
            std::make_tuple(engine::Field("_arrowItem", &LevelExitItem::_arrowItem),
                            engine::Field("_effectsObject", &LevelExitItem::_effectsObject)));
    }

    void Restart(bool) override {
        isActive_ = false;
        SetActive(false);
    }
    // To show the highlight, call SetActiveAnimations(true) after this; in the reverse order it is
    // switched off again.
    void SetActive(bool value) override {
        isActive_ = value;
        SetActiveAnimations(false);  // activating or deactivating always starts with the highlight off
    }
    void SetActiveAnimations(bool value);
};

/// Swings open away from the burglar while he passes, and closes once all of him has left.
class EntranceDoorItem : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    // Optional: when it is unset, the door's distance is measured from the component's own
    // transform.
    engine::Handle<engine::Transform> _transform;
    engine::Handle<engine::Animator> _animator;
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_transform", &EntranceDoorItem::_transform),
                               engine::Field("_animator", &EntranceDoorItem::_animator));
    }
    static const int open_forward;
    static const int open_back;

    void Initialize() override { Restart(false); }
    void Restart(bool) override;
    // Ignores the value, so the door answers the burglar whether the item was activated or not.
    void SetActive(bool) override {}
    int Collisions() const { return _collisions; }
    bool IsOpenForward() const { return openForward_; }
    bool IsOpenBack() const { return openBack_; }

  protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    virtual PlayerCharacterController* GetCharacterController(engine::Collider& collider) const;

  private:
    void SetDoor(bool forward, bool back);
    // Entries minus exits of player colliders. The burglar may have several, so a plain flag would
    // close the door when the first of them left.
    int _collisions = 0;
    bool openForward_ = false;
    bool openBack_ = false;
};

/// Switches off any character or interactive item whose collider enters it.
class LevelStageLimitCollider : public engine::Component {
  protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Corvane::Pilfero::Game
