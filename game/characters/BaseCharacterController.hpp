#pragma once
// The base of the burglar and the residents: identity, emotion, the interactive item the character
// is busy with, and activation. Its move and animator controllers sit on the same character and are
// driven through it.
//
// Busy lock: a character serves one interactive item at a time. Taking up an item while free is
// granted; taking up any item (the same one included) while busy is refused; letting go of the
// current item, or letting go while free, is granted; letting go of another item while busy is
// refused. Every granted request raises onInteractiveItem.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/characters/CharacterAnimatorController.hpp"
#include "game/characters/CharacterMoveController.hpp"
#include "game/characters/ECharacterEmotion.hpp"
#include "game/characters/ECharacterType.hpp"
#include "project/game/ILevelItemComponent.hpp"

namespace Corvane::Pilfero::Game {

class BaseInteractiveItem;

class BaseCharacterController : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    /// The character took up (true) or let go of (false) an interactive item.
    engine::Event<BaseCharacterController*, BaseInteractiveItem*, bool> onInteractiveItem;
    /// Raised on every emotion assignment, the same emotion again included.
    engine::Event<BaseCharacterController*, ECharacterEmotion> onEmotionChange;

    engine::Handle<engine::GameObject> _gameObject;  ///< switched by SetActive (own object when unset)
    engine::Handle<engine::Transform> _transform;    ///< placed at the stage's start point
    engine::Handle<engine::Rigidbody> _rigidbody;
    engine::Handle<engine::Collider> _collider;
    engine::Handle<CharacterMoveController> _moveController;
    engine::Handle<CharacterAnimatorController> _animatorController;
    engine::Handle<engine::Transform> _viewPoint;  ///< over the head; the emotion overlay follows it

    static constexpr auto Fields() {
        using engine::Field;
        using C = BaseCharacterController;
        return std::make_tuple(Field("_gameObject", &C::_gameObject), Field("_transform", &C::_transform),
                               Field("_rigidbody", &C::_rigidbody), Field("_collider", &C::_collider),
                               Field("_moveController", &C::_moveController),
                               Field("_animatorController", &C::_animatorController),
                               Field("_viewPoint", &C::_viewPoint));
    }

    virtual ECharacterType CharacterType() const = 0;

    /// Drops every subscriber of both events, initialises the move and animator controllers, then
    /// Restart(false).
    void Initialize() override;
    /// Inactive, not busy (no event); with `full` the move and animator controllers restart too;
    /// finally the emotion NONE (raised).
    void Restart(bool full) override;
    /// The character's object on or off, then the move and animator controllers, then IsActive.
    void SetActive(bool value) override;

    /// The busy lock (see above); true when the request is granted.
    virtual bool SetInteractiveItemDoing(BaseInteractiveItem* item, bool state);
    /// An interactive item's effect lands on this character; the kinds of character react to the
    /// kinds of item they know.
    virtual void InvokeInteractiveItem(BaseInteractiveItem* item) { (void)item; }

    bool IsActive() const { return isActive_; }
    ECharacterEmotion Emotion() const { return emotion_; }
    bool IsInteractiveItemDoing() const { return static_cast<bool>(_currentInteractiveItem); }
    BaseInteractiveItem* GetCurrentInteractiveItem() const { return _currentInteractiveItem.Get(); }
    engine::Transform* GetViewPoint() const { return _viewPoint.Get(); }
    CharacterMoveController* GetMoveController() const { return _moveController.Get(); }
    CharacterAnimatorController* GetAnimatorController() const { return _animatorController.Get(); }

  protected:
    /// Emotion = `emotion`, then onEmotionChange.
    virtual void SetEmotions(ECharacterEmotion emotion);

    bool isActive_ = false;
    ECharacterEmotion emotion_ = ECharacterEmotion::NONE;
    engine::Handle<BaseInteractiveItem> _currentInteractiveItem;
};

}  // namespace Corvane::Pilfero::Game
